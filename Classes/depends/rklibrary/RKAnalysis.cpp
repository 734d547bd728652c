/*
 * Passes each call straight on to the AnalyticsJNI singleton, so callers can report events without
 * including any JNI header.
 */
#include "depends/rklibrary/RKAnalysis.h"

#include "depends/rklibrary/AnalyticsJNI.h"

void RKAnalysis::sendEvent(const std::string& event, const std::string& value) {
    AnalyticsJNI::getInstance()->sendEvent(event, value);
}

// TextMap must remain the same type as the string map written out in the header, or this
// definition no longer matches its declaration.
void RKAnalysis::sendEvent(const std::string& event, const std::string& value, const JavaBridge::TextMap& details) {
    AnalyticsJNI::getInstance()->sendEvent(event, value, details);
}

void RKAnalysis::setDebugMode(bool debug) {
    AnalyticsJNI::getInstance()->setDebugMode(debug);
}

bool RKAnalysis::getDebugMode() {
    return AnalyticsJNI::getInstance()->getDebugMode();
}

void RKAnalysis::endSession() {
    AnalyticsJNI::getInstance()->endSession();
}
