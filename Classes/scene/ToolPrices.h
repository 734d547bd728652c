// Tools that are bought with sunshine: the badge with the price, and the two taps that pay it.
// A tool's price is that of the first item of its "sort" category.
#pragma once

#include <string>

#include "depends/component/runtimetool/tool_core/Tool.h"
#include "ui/CoinLayer.h"

class ToolPrices {
public:
    // Prices are negative, as in the item table.
    static void addPriceBadge(Tool* tool, int price);
    static bool hasPrice(const Tool* tool);

    // The first tap has the counter ask for a second; that one buys the tool while the counter is still asking.
    void tap(Tool* tool, CoinLayer& counter);

private:
    std::string pendingSpendCategory;
};
