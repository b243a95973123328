# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the Debian package's changelog.gz into the staged tree: the newest entry of
# ChangeLog.txt in the Debian changelog's form. CPack runs it while it stages the
# package (DESTDIR set, CMAKE_INSTALL_PREFIX the final prefix), with the CPACK_
# variables of its configuration: CPACK_MUNDORA_CHANGELOG, CPACK_MUNDORA_DOCDIR,
# CPACK_MUNDORA_GZIP, CPACK_PACKAGE_NAME, CPACK_PACKAGE_VERSION and
# CPACK_PACKAGE_CONTACT (the package's maintainer).

# ChangeLog.txt: a title, then per version, newest first, a line with the version
# and its items, each starting with "  - ".
file(READ "${CPACK_MUNDORA_CHANGELOG}" history)
if(NOT history MATCHES "\n([0-9]+(\\.[0-9]+)+)\n(  - [^\n]*(\n    [^\n]*)*\n)+")
    message(FATAL_ERROR "${CPACK_MUNDORA_CHANGELOG} has no version with items")
endif()
set(version "${CMAKE_MATCH_1}")
if(NOT version STREQUAL CPACK_PACKAGE_VERSION)
    message(FATAL_ERROR "${CPACK_MUNDORA_CHANGELOG} begins with version ${version}, "
                        "but the package is version ${CPACK_PACKAGE_VERSION}")
endif()
string(REGEX REPLACE "^\n[^\n]*\n" "" items "${CMAKE_MATCH_0}")
string(REGEX REPLACE "(^|\n)  - " "\\1  * " items "${items}")
# Debian's changelog holds lines of 80 columns at most; lintian warns of longer ones.
string(REPEAT "[^\n]" 81 too_long)
if(items MATCHES "${too_long}[^\n]*")
    message(FATAL_ERROR "${CPACK_MUNDORA_CHANGELOG} has a line longer than 80 columns: "
                        "${CMAKE_MATCH_0}")
endif()

# The date in the form of RFC 5322, in English whatever the locale; SOURCE_DATE_EPOCH
# fixes it for a reproducible build.
string(TIMESTAMP now "%w;%d;%m;%Y %H:%M:%S" UTC)
list(GET now 0 weekday)
list(GET now 1 day)
list(GET now 2 month)
list(GET now 3 year_and_time)
set(weekdays Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET weekdays ${weekday} weekday)
math(EXPR month "${month} - 1")
list(GET months ${month} month)

set(changelog "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${CPACK_MUNDORA_DOCDIR}/changelog")
file(WRITE "${changelog}"
     "${CPACK_PACKAGE_NAME} (${version}) unstable; urgency=medium\n\n"
     "${items}"
     "  * The earlier versions: ChangeLog.txt beside this file.\n\n"
     " -- ${CPACK_PACKAGE_CONTACT}  ${weekday}, ${day} ${month} ${year_and_time} +0000\n")
execute_process(COMMAND "${CPACK_MUNDORA_GZIP}" -9nf "${changelog}" COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD "${changelog}.gz" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
