# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the launcher `mundora` once the final prefix is known, since it names the
# installed program and the folder of its pictures. The install code sets beforehand:
# MUNDORA_BINDIR, MUNDORA_PROGRAM_DIR, MUNDORA_DATA_DIR (each may be relative to the
# prefix) and MUNDORA_LAUNCHER_TEMPLATE.
include("${CMAKE_CURRENT_LIST_DIR}/InstalledPaths.cmake")
mundora_installed_path("${MUNDORA_BINDIR}" bin_dir)
mundora_installed_path("${MUNDORA_PROGRAM_DIR}/mundora" program)
mundora_installed_path("${MUNDORA_DATA_DIR}" data_dir)
# Any prefix must give a sound script, blanks and quotes included.
mundora_shell_word("${program}" MUNDORA_PROGRAM_WORD)
mundora_shell_word("${data_dir}" MUNDORA_DATA_DIR_WORD)
mundora_install_configured("${MUNDORA_LAUNCHER_TEMPLATE}" "${bin_dir}/mundora"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                     WORLD_READ WORLD_EXECUTE)
