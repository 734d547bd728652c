// Reads a tool table (docs/tools.md): every row becomes a tool with its pictures, points, effects, logic and data.
// A row without a picture, or with a page below 1, is logged and left out.
#pragma once

#include <string>
#include <vector>

#include "depends/component/runtimetool/tool_core/Tool.h"

struct ToolRow {
    engine::Ref<Tool> tool;  // Not yet registered with the tool manager.
    int page;                // From 1.
};

// The tools work on `model`. None when the table cannot be read.
std::vector<ToolRow> readToolTable(const std::string& path, engine::Object* model);

// A cell of the form "{x,y}". Anything else is (0, 0).
engine::Vec2 pointFromText(const std::string& text);
