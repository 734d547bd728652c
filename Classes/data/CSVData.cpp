#include "data/CSVData.h"

#include "engine/core/Log.h"
#include "engine/io/Store.h"

using namespace engine;

void CSVData::initData(const CSVParse* table, int row) {
    for (int column = startCols;; ++column) {
        const std::string header = table->getData(typeRow, column);
        if (header.empty()) return;
        insertData(header, table->getDatas(row, header));
    }
}

std::string CSVData::getData(const std::string& header) const {
    const auto cell = csvRowData.find(header);
    return cell == csvRowData.end() ? "" : cell->second;
}

bool CSVData::isPurchase() const {
    const std::string key = getKey();
    logDebug("=======>get key: %s", key.c_str());
    return Store::instance().readBool(key);
}

void CSVData::storeUnlocked(bool unlocked) const {
    Store::instance().setBool(getKey(), unlocked);
    Store::instance().flush();
}
