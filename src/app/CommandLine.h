// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Editions.h"

#include <optional>
#include <string>
#include <vector>

// What the command line asks of the program.
struct StartRequest {
    enum class Action { Run, Help, Version, Refuse };
    Action Asked = Action::Run;
    const Edition* RequestedEdition = nullptr; // from --edition
    std::string Error;                         // for Refuse: what is wrong, said to the user
};

// Reads the program's arguments, without its name. --help and --version win wherever
// they stand; anything else that is not the program's own is refused, so Qt's own
// options must have been taken out before.
StartRequest ReadCommandLine(const std::vector<std::string>& arguments);

// What --help and --version print.
std::string HelpText();
std::string VersionText();

// Prints the help or the version when the request asks for it, on standard output;
// whether it did.
bool AnswerInformationRequest(const StartRequest& request);
