# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUT, a C++ source holding each compiled translation (IMAGES, in the
# order of LANGUAGES) as bytes, for text/shipped.h.
set(arrays "")
set(entries "")
foreach(language image IN ZIP_LISTS LANGUAGES IMAGES)
  file(READ ${image} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    "
         bytes "${bytes}")
  string(APPEND arrays "alignas(4) constexpr unsigned char k_${language}[] = {\n    ${bytes}};\n")
  string(APPEND entries "    {\"${language}\", k_${language}},\n")
endforeach()
if(entries STREQUAL "")
  set(table "std::span<const ShippedCatalogue> ShippedCatalogues() { return {}; }")
else()
  set(table "constexpr ShippedCatalogue kShipped[] = {\n${entries}};\n}  // namespace\n\nstd::span<const ShippedCatalogue> ShippedCatalogues() { return kShipped; }")
  set(arrays "${arrays}")
endif()
if(entries STREQUAL "")
  set(content "// Written by the build (cmake/embed_catalogues.cmake): no translation is shipped.\n#include \"text/shipped.h\"\n\nnamespace varno {\n\n${table}\n\n}  // namespace varno\n")
else()
  set(content "// Written by the build (cmake/embed_catalogues.cmake) from po/*.po.\n#include \"text/shipped.h\"\n\nnamespace varno {\n\nnamespace {\n${arrays}\n${table}\n\n}  // namespace varno\n")
endif()
# Rewritten only when changed, so a rebuild compiles nothing new.
file(WRITE ${OUT}.new "${content}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
