# SPDX-License-Identifier: GPL-3.0-or-later
# The languages the program speaks besides its Russian. A language is one
# file, po/<language>.po, and its line in po/LINGUAS: everything else is
# made from them at build time, the catalogue compiled into the program
# (text/) and the files that name the program outside its window
# (varno_identity_files below).
#
# Sets VARNO_LANGUAGES, the languages as po/LINGUAS names them, then the
# pseudo-language VARNO_PSEUDO where VARNO_PSEUDO_LANGUAGE is on, and
# VARNO_LANGUAGE_FILES, each one's .po in the same order.
find_program(MSGFMT msgfmt)
if(NOT MSGFMT)
  message(FATAL_ERROR "msgfmt (GNU gettext) compiles the translations: apt-get install gettext")
endif()

file(STRINGS ${PROJECT_SOURCE_DIR}/po/LINGUAS linguas REGEX "^[^#]")
string(REGEX REPLACE "[ \t]+" ";" linguas "${linguas}")
set(VARNO_LANGUAGES "")
set(VARNO_LANGUAGE_FILES "")
foreach(language IN LISTS linguas)
  if(language STREQUAL "")
    continue()
  endif()
  if(NOT language MATCHES "^[a-z][a-z][a-z]?(_[A-Z][A-Z])?$")
    message(FATAL_ERROR "po/LINGUAS: '${language}' is not a language as the catalogue names them (en, pt_BR)")
  endif()
  # ISO 639's codes for no language at all: the tests take them for a
  # language the program does not speak.
  if(language MATCHES "^(mis|mul|und|zxx)$")
    message(FATAL_ERROR "po/LINGUAS: '${language}' names no language")
  endif()
  list(APPEND VARNO_LANGUAGES ${language})
  list(APPEND VARNO_LANGUAGE_FILES ${PROJECT_SOURCE_DIR}/po/${language}.po)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/LINGUAS)

# The pseudo-language (po/pseudo.sh): every text's English inside invisible
# marks. Shipped in a build with tests only, it is a language like any other
# there, so it goes through everything a new language does, and words shown
# without the marks went around the catalogue (tests/qt/pseudo_test.cpp).
# qps lies in ISO 639's range for local use, so no real translation takes it.
set(VARNO_PSEUDO qps)
if(VARNO_PSEUDO IN_LIST VARNO_LANGUAGES)
  # po/pseudo.sh wrote po/qps.po, and po/LINGUAS names it: it is shipped as
  # any other language.
  message(STATUS "po/LINGUAS names the pseudo-language ${VARNO_PSEUDO}")
elseif(VARNO_PSEUDO_LANGUAGE)
  set(po ${CMAKE_BINARY_DIR}/po/${VARNO_PSEUDO}.po)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/po)
  execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/po/pseudo.sh ${VARNO_PSEUDO} ${po}.new RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "po/pseudo.sh could not write the pseudo-language (it needs gettext's msgmerge and msgfilter)")
  endif()
  # Left as it was when the same, so that configuring again rebuilds nothing.
  file(COPY_FILE ${po}.new ${po} ONLY_IF_DIFFERENT)
  file(REMOVE ${po}.new)
  # Written again whenever the texts or their English change.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/varno.pot
               ${PROJECT_SOURCE_DIR}/po/en.po ${PROJECT_SOURCE_DIR}/po/pseudo.sh)
  list(APPEND VARNO_LANGUAGES ${VARNO_PSEUDO})
  list(APPEND VARNO_LANGUAGE_FILES ${po})
endif()

# varno_identity_files(<target> <outputs variable> [DESKTOP <file>]
#                      [METAINFO <file>] [MANIFESTS <folder>] [PAGE <file>])
# Writes the files that name the program outside its window in every
# language (cmake/identity_files.cmake says what each is) whenever a
# translation or a template changes; <outputs variable> lists them.
function(varno_identity_files target outputs)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "DESKTOP;METAINFO;MANIFESTS;PAGE" "")
  set(files "")
  set(templates "")
  set(options "")
  if(arg_DESKTOP)
    list(APPEND files ${arg_DESKTOP})
    list(APPEND templates ${PROJECT_SOURCE_DIR}/data/org.varno.varno.desktop.in)
    list(APPEND options -DDESKTOP=${arg_DESKTOP})
  endif()
  if(arg_METAINFO)
    list(APPEND files ${arg_METAINFO})
    list(APPEND templates ${PROJECT_SOURCE_DIR}/data/org.varno.varno.metainfo.xml.in)
    list(APPEND options -DMETAINFO=${arg_METAINFO})
  endif()
  if(arg_MANIFESTS)
    list(APPEND files ${arg_MANIFESTS}/manifest.webmanifest)
    foreach(language IN LISTS VARNO_LANGUAGES)
      list(APPEND files ${arg_MANIFESTS}/manifest.${language}.webmanifest)
    endforeach()
    list(APPEND templates ${PROJECT_SOURCE_DIR}/app/web/site/manifest.webmanifest.in)
    list(APPEND options -DMANIFESTS=${arg_MANIFESTS})
  endif()
  if(arg_PAGE)
    list(APPEND files ${arg_PAGE})
    list(APPEND templates ${PROJECT_SOURCE_DIR}/app/web/site/index.html)
    list(APPEND options -DPAGE=${arg_PAGE})
  endif()
  set(pot ${PROJECT_SOURCE_DIR}/po/varno.pot)
  add_custom_command(OUTPUT ${files}
    COMMAND ${CMAKE_COMMAND} "-DLANGUAGES=${VARNO_LANGUAGES}" "-DPOS=${VARNO_LANGUAGE_FILES}" -DPOT=${pot}
            -DTOP=${PROJECT_SOURCE_DIR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${target} -DMSGFMT=${MSGFMT} ${options}
            -P ${PROJECT_SOURCE_DIR}/cmake/identity_files.cmake
    DEPENDS ${VARNO_LANGUAGE_FILES} ${pot} ${templates} ${PROJECT_SOURCE_DIR}/cmake/identity_files.cmake
    COMMENT "Writing what names the program outside its window, in every language"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${files})
  set(${outputs} ${files} PARENT_SCOPE)
endfunction()

# Beside the program: the desktop entry and AppStream to install
# (cmake/packaging.cmake), and the page's own, which the tests hold to the
# catalogue without building the page.
if(NOT EMSCRIPTEN)
  set(VARNO_IDENTITY_DIR ${CMAKE_BINARY_DIR}/identity)
  varno_identity_files(varno_identity VARNO_IDENTITY_FILES
    DESKTOP ${VARNO_IDENTITY_DIR}/org.varno.varno.desktop
    METAINFO ${VARNO_IDENTITY_DIR}/org.varno.varno.metainfo.xml
    MANIFESTS ${VARNO_IDENTITY_DIR} PAGE ${VARNO_IDENTITY_DIR}/index.html)
endif()
