// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled translations the build puts into the program (one msgfmt .mo
// image per language of po/LINGUAS), defined in a source the build writes.
#pragma once

#include <span>
#include <string_view>

namespace varno {

struct ShippedCatalogue {
    std::string_view language;
    std::span<const unsigned char> mo;
};

std::span<const ShippedCatalogue> ShippedCatalogues();

}  // namespace varno
