# Plays the installer's part once the final prefix is known: the program's defaults
# name the folder that holds its version history. The install code sets beforehand:
# MUNDORA_DOCDIR, MUNDORA_DEFAULTS_DIR (both may be relative to the prefix) and
# MUNDORA_DEFAULTS_TEMPLATE.
cmake_path(ABSOLUTE_PATH MUNDORA_DOCDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
           OUTPUT_VARIABLE MUNDORA_INSTALLED_DIR)
cmake_path(ABSOLUTE_PATH MUNDORA_DEFAULTS_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
           OUTPUT_VARIABLE defaults_dir)
set(MUNDORA_DEFAULTS_WRITER "its installer")
# Written in place rather than staged, so that installing leaves the build tree alone.
set(defaults_file "${defaults_dir}/Mundora.conf")
message(STATUS "Installing: $ENV{DESTDIR}${defaults_file}")
configure_file("${MUNDORA_DEFAULTS_TEMPLATE}" "$ENV{DESTDIR}${defaults_file}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${defaults_file}")
