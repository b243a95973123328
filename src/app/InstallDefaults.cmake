# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the installer's part once the final prefix is known: the program's defaults
# name the folder that holds its version history. The install code sets beforehand:
# MUNDORA_DOCDIR, MUNDORA_DATA_DIR (both may be relative to the prefix) and
# MUNDORA_DEFAULTS_TEMPLATE.
include("${CMAKE_CURRENT_LIST_DIR}/InstalledPaths.cmake")
mundora_installed_path("${MUNDORA_DOCDIR}" MUNDORA_INSTALLED_DIR)
mundora_installed_path("${MUNDORA_DATA_DIR}" data_dir)
set(MUNDORA_DEFAULTS_WRITER "its installer")
mundora_install_configured("${MUNDORA_DEFAULTS_TEMPLATE}" "${data_dir}/Mundora.conf")
