/*
 * Keeps a plain pointer to the current delegate, which construction sets and destruction clears;
 * the exchange swaps it without owning either side.
 */
#include "engine/platform/Application.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

Application* currentApplication = nullptr;

}  // namespace

Application::Application() {
    expect(!currentApplication, "There is one application at a time");
    currentApplication = this;
}

Application::~Application() {
    // After an exchange another may be current, and that one must stay.
    if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::current() {
    return currentApplication;
}

Application* Application::exchangeCurrent(Application* application) {
    return std::exchange(currentApplication, application);
}

}  // namespace engine
