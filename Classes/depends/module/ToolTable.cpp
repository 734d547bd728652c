/*
 * Turns a table of text cells into tools ready for a shelf. Each row is checked for its page, then
 * built in steps: pictures, tag, points, behaviour, free columns and finally the data that its
 * logic works with. Effects and logic are entered with the tool manager as the rows are read, so
 * the manager must already have been cleared for the new screen. The tools themselves are
 * registered by the caller.
 */
#include "depends/module/ToolTable.h"

#include <cstdlib>

#include "data/CSVParse.h"
#include "data/Decimal.h"
#include "data/StringHelper.h"
#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Columns count from 0. Those before this one are read by header, and from here on they are passed
// to the tool as they stand.
constexpr unsigned kFirstFreeColumn = 20;

// One row's cells, by their headers.
struct Cells {
    std::string operator[](std::string_view header) const { return table.getDatas(row, header); }

    const CSVParse& table;
    unsigned row;
};

void setPoints(Tool& tool, const Cells& cells) {
    tool.setDragPoint(pointFromText(cells["dragPoint"]));
    tool.setResponsePoint(pointFromText(cells["responsePoint"]));
    tool.setActionPoint(pointFromText(cells["actionPoint"]));
}

// The manager takes the names in a cell and answers a value that the tool keeps. That value is
// later used along with the manager's own list of names, as the make-up screen does with the click
// state and `getClickNames`.
void setBehaviour(Tool& tool, const Cells& cells) {
    ToolManager* manager = ToolManager::getInstance();
    tool.setDefaultState(manager->addDefaultEffect(cells["defaultEffect"]));
    tool.setBeforeState(manager->addBeforeEffect(cells["beforeEffect"]));
    tool.setUsingState(manager->addUsingEffect(cells["usingEffect"]));
    tool.setAfterState(manager->addAfterEffect(cells["afterEffect"]));
    tool.setClickState(manager->addClickEffect(cells["clickEffect"]));
    tool.setLogicCode(manager->addLogic(cells["logic"]));
}

void setFreeColumns(Tool& tool, const Cells& cells) {
    // Row 0 holds the headers, and the first empty one ends the loop. A gap at column 23 would
    // hide column 24 and everything after it.
    for (unsigned column = kFirstFreeColumn; *cells.table.getData(0, column); ++column) {
        tool.insertConfigData(cells.table.getData(0, column), cells.table.getData(cells.row, column));
    }
}

// The make-up screen also reads `targetPath` as the category of items that a tool offers.
ToolBean beanOf(const Cells& cells, Object* model) {
    ToolBean bean;
    bean.target = model;
    bean.boneName = cells["boneName"];
    bean.brushPath = cells["brushPath"];
    bean.targetPath = cells["targetPath"];
    bean.particle = cells["particle"];
    bean.soundLoop = cells["soundLoop"];
    bean.soundClick = cells["soundClick"];
    return bean;
}

// Null without a picture.
Tool* toolOf(const Cells& cells, Object* model) {
    Tool* tool = Tool::create(cells["defaultImg"], cells["selectImg"], cells["useImg"]);
    // Checked before anything else is set, so a row without a picture enters no effects or logic
    // with the manager.
    if (!tool || !tool->getNormalSprite()->texture()) return nullptr;
    tool->setToolTag(cells["tag"]);
    setPoints(*tool, cells);
    setBehaviour(*tool, cells);
    setFreeColumns(*tool, cells);
    tool->setLogicData(beanOf(cells, model));
    return tool;
}

}  // namespace

std::vector<ToolRow> readToolTable(const std::string& path, Object* model) {
    std::vector<ToolRow> rows;
    const auto table = CSVParse::createKeyed(path, "defaultImg");
    // Starts at 1 to pass over the headers. A table that could not be read is null, which ends the
    // loop at once and leaves the list empty.
    for (unsigned row = 1; table && row < table->getRows(); ++row) {
        const Cells cells{*table, row};
        const int page = leadingInt(cells["page"]);
        // The page is tested first, so no tool is created for a row that has no place on the
        // shelf.
        if (page < 1) {
            logError("%s: row %u is skipped, its page is below 1", path.c_str(), row);
        } else if (Tool* tool = toolOf(cells, model)) {
            rows.push_back({tool, page});
        } else {
            logError("%s: row %u is skipped, it has no picture", path.c_str(), row);
        }
    }
    return rows;
}

Vec2 pointFromText(const std::string& text) {
    std::vector<std::string> parts;
    // "{12,-3.5}" becomes (12, -3.5), while "{12}" and "{12,}" become (0, 0).
    if (!StringHelper::splitWithForm(text, parts) || parts.size() != 2 || parts[0].empty() || parts[1].empty())
        return {};
    return {std::strtof(parts[0].c_str(), nullptr), std::strtof(parts[1].c_str(), nullptr)};
}
