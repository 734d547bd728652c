// The language of the `playtest` program, which docs/playtest.md describes:
// its options, and its commands, each of which gets one line of JSON.
#pragma once

#include <span>
#include <string>

#include "playtest/Playtest.h"

// Throws std::runtime_error, which says what is wrong.
PlaytestOptions parseOptions(std::span<const std::string> arguments);

// A bad command does nothing and answers {"error": "..."}.
std::string runCommand(Playtest& game, const std::string& line);
