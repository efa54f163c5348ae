# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's service worker: the list of every file in the site
# folder and a version made of their contents (and the worker's own), so
# any change to any file makes a new cache. Run after everything else is in
# the folder: cmake -DSITE=<site folder> -P service_worker.cmake
if(NOT SITE OR NOT IS_DIRECTORY "${SITE}")
  message(FATAL_ERROR "service_worker.cmake: give the site folder as -DSITE=<folder> (given: '${SITE}')")
endif()
set(worker service-worker.js)
set(template ${CMAKE_CURRENT_LIST_DIR}/service_worker.js.in)

file(GLOB_RECURSE names LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM names ${worker})
list(FILTER names EXCLUDE REGEX "\\.tmp$")
list(SORT names)
file(SHA256 ${template} sum)
set(sums "${worker} ${sum}\n")
# The folder itself is the page too: the address a visitor opens.
set(FILES "'./'")
foreach(name IN LISTS names)
  file(SHA256 ${SITE}/${name} sum)
  string(APPEND sums "${name} ${sum}\n")
  string(APPEND FILES ", '${name}'")
endforeach()
string(SHA256 VERSION "${sums}")
string(SUBSTRING ${VERSION} 0 16 VERSION)

# Written beside and renamed, so a stopped build leaves no half-written worker.
configure_file(${template} ${SITE}/${worker}.tmp @ONLY)
file(RENAME ${SITE}/${worker}.tmp ${SITE}/${worker})
