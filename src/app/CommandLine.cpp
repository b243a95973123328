// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <iostream>
#include <span>
#include <string_view>

namespace {

constexpr std::string_view EditionOption = "--edition";

} // namespace

StartRequest ReadCommandLine(const std::vector<std::string>& arguments) {
    StartRequest request;
    bool help = false;
    bool version = false;
    const auto refuse = [&request](std::string error) {
        if (request.Error.empty()) // the first fault is the one to mend first
            request.Error = std::move(error);
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        std::optional<std::string_view> year;
        if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == EditionOption) {
            if (i + 1 < arguments.size())
                year = arguments[++i];
            else
                refuse("option '--edition' needs a year: " + EditionYears());
        } else if (argument.starts_with(EditionOption) && argument[EditionOption.size()] == '=') {
            year = argument.substr(EditionOption.size() + 1);
        } else if (argument.starts_with('-')) {
            refuse("unknown option '" + std::string(argument) + "'");
        } else {
            refuse("unexpected argument '" + std::string(argument) + "'");
        }
        if (year) {
            request.RequestedEdition = FindEdition(*year);
            if (!request.RequestedEdition)
                refuse("unknown edition '" + std::string(*year) + "'; choose " + EditionYears());
        }
    }
    if (help)
        request.Asked = StartRequest::Action::Help;
    else if (version)
        request.Asked = StartRequest::Action::Version;
    else if (!request.Error.empty())
        request.Asked = StartRequest::Action::Refuse;
    return request;
}

namespace {

// The editions as --help offers them, each by its year and what it says of itself, the
// default one marked: "YEAR (the default) or YEAR, SUMMARY".
std::string EditionChoices() {
    std::string choices;
    const std::span<const Edition> editions = Editions();
    for (std::size_t i = 0; i < editions.size(); ++i) {
        choices.append(i == 0                     ? ""
                       : i + 1 == editions.size() ? " or "
                                                  : "; ")
            .append(editions[i].Year());
        if (&editions[i] == &DefaultEdition())
            choices.append(" (the default)");
        if (!editions[i].Summary().empty())
            choices.append(", ").append(editions[i].Summary());
    }
    return choices;
}

// text in lines of at most width characters, each but the first after indent blanks.
std::string Wrapped(std::string_view text, std::size_t indent, std::size_t width) {
    std::string lines;
    std::size_t lineLength = indent;
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (lineLength > indent && lineLength + 1 + word.size() > width) {
            lines.append("\n").append(indent, ' ');
            lineLength = indent;
        } else if (lineLength > indent) {
            lines += ' ';
            ++lineLength;
        }
        lines += word;
        lineLength += word.size();
    }
    return lines;
}

} // namespace

std::string HelpText() {
    constexpr std::string_view option = "  --edition YEAR  ";
    return "Usage: mundora [--edition YEAR]\n"
           "Facts, flags and maps of the countries, territories and oceans of the world.\n"
           "\n" +
           std::string(option) +
           Wrapped("the facts to show: " + EditionChoices() +
                       ". Without it, the value Edition in the section "
                       "[Software\\Pellvane\\Mundora\\Settings] of "
                       "~/.config/Pellvane/Mundora.conf chooses.",
                   option.size(), 80) +
           "\n"
           "  -h, --help      show this help and end\n"
           "  --version       show the version and end\n"
           "\n"
           "Qt's own options, such as -platform and -style, apply as well.\n";
}

std::string VersionText() {
    return "Mundora " MUNDORA_VERSION "\n";
}

bool AnswerInformationRequest(const StartRequest& request) {
    if (request.Asked == StartRequest::Action::Help)
        std::cout << HelpText() << std::flush;
    else if (request.Asked == StartRequest::Action::Version)
        std::cout << VersionText() << std::flush;
    else
        return false;
    return true;
}
