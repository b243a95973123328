# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the install scripts that write files naming paths of the installed tree.
# Those paths are the final prefix's, as the installed program sees them: a staged
# install (DESTDIR, a package build) writes below DESTDIR but names the paths without it.

# dir, relative to the prefix or absolute, as an absolute path of the final prefix.
function(mundora_installed_path dir out)
    cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
               OUTPUT_VARIABLE path)
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

# text as one word of a POSIX shell: in single quotes, each quote of its own as '\''.
function(mundora_shell_word text out)
    string(REPLACE "'" "'\\''" quoted "${text}")
    set(${out} "'${quoted}'" PARENT_SCOPE)
endfunction()

# Writes template (configured @ONLY) to file, an absolute path of the final prefix,
# below DESTDIR, and lists it among the installed files. Written in place rather than
# staged, so that installing leaves the build tree alone. More arguments go to
# configure_file, such as FILE_PERMISSIONS.
macro(mundora_install_configured template file)
    message(STATUS "Installing: $ENV{DESTDIR}${file}")
    configure_file("${template}" "$ENV{DESTDIR}${file}" @ONLY ${ARGN})
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${file}")
endmacro()
