// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The text of string resource id as read through a 1024-byte buffer, or "Error!"
// when the resource cannot be loaded.
std::string LoadStringOrError(int id);
