/*
 * Ties the languages to their names for EnumName and ParseEnum; "None" is a name as well, so it
 * parses to a value, not to nullopt.
 */
#pragma once

#include "core/records/EnumNames.h"

namespace qv {

enum class QLanguage { Russian, English, Georgian, None };

template <>
struct EnumNames<QLanguage> {
    static constexpr EnumEntry<QLanguage> Table[] = {
        {QLanguage::Russian, "Russian"},
        {QLanguage::English, "English"},
        {QLanguage::Georgian, "Georgian"},
        {QLanguage::None, "None"},
    };
};

} // namespace qv
