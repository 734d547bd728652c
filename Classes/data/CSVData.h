// One row of a table as a map from header to cell, with an unlocked flag that lives in the key-value store.
// CSVItem is the row of the item table.
#pragma once

#include <map>
#include <string>

#include "data/CSVParse.h"

class CSVData : public engine::Object {
public:
    using RowData = std::map<std::string, std::string>;

    CSVData(const CSVParse* table, int row) { initData(table, row); }

    // The store's key for the unlocked flag.
    virtual std::string getKey() const = 0;

    // Takes the columns up to the first one without a header.
    void initData(const CSVParse* table, int row);
    // "" for a column that the row does not have.
    std::string getData(const std::string& header) const;
    bool isContainData(const std::string& header) const { return csvRowData.contains(header); }
    void insertData(const std::string& header, std::string text) { csvRowData[header] = std::move(text); }
    RowData getCSVRowData() const { return csvRowData; }
    void setCSVRowData(RowData data) { csvRowData = std::move(data); }

    void purchase() { storeUnlocked(true); }
    void unPurchase() { storeUnlocked(false); }
    bool isPurchase() const;

    // The row that holds the headers, and the first column that is read.
    int getTypeRow() const { return typeRow; }
    void setTypeRow(int row) { typeRow = row; }
    int getStartCols() const { return startCols; }
    void setStartCols(int column) { startCols = column; }

private:
    void storeUnlocked(bool unlocked) const;

    RowData csvRowData;
    int typeRow = 0;
    int startCols = 0;
};

class CSVItem : public CSVData {
public:
    using CSVData::CSVData;

    std::string getKey() const override { return getID(); }

    std::string getID() const { return getData("id"); }
    void setID(std::string id) { insertData("id", std::move(id)); }
    std::string getMode() const { return getData("mode"); }
    void setMode(std::string mode) { insertData("mode", std::move(mode)); }
    // The item's category.
    std::string getSort() const { return getData("sort"); }
    void setSort(std::string sort) { insertData("sort", std::move(sort)); }
    // An `ItemLockKind`, as a number.
    std::string getType() const { return getData("type"); }
    void setType(std::string type) { insertData("type", std::move(type)); }
    // In sunshine: a price when negative, a reward when positive.
    std::string getCoin() const { return getData("coin"); }
    void setCoin(std::string coin) { insertData("coin", std::move(coin)); }
    std::string getIconUrl() const { return getData("icon_url"); }
    void setIconUrl(std::string iconUrl) { insertData("icon_url", std::move(iconUrl)); }
    std::string getRes() const { return getData("res"); }
    void setRes(std::string res) { insertData("res", std::move(res)); }
};
