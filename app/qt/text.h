// SPDX-License-Identifier: GPL-3.0-or-later
// The logic's text is UTF-8; Qt's is QString.
#pragma once

#include <string_view>

#include <QString>

namespace varno {

inline QString ToQ(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace varno
