/*
 * Ties the leagues to the names that EnumName and ParseEnum use.
 */
#pragma once

#include "core/records/EnumNames.h"

namespace qv {

// Order matters: sessions and players also read a league as a number, from 0 for newbie to 7 for
// dovra.
enum class QLeague { newbie, bronze, silver, gold, platinum, diamond, master, dovra };

template <>
struct EnumNames<QLeague> {
    static constexpr EnumEntry<QLeague> Table[] = {
        {QLeague::newbie, "newbie"}, {QLeague::bronze, "bronze"},     {QLeague::silver, "silver"},
        {QLeague::gold, "gold"},     {QLeague::platinum, "platinum"}, {QLeague::diamond, "diamond"},
        {QLeague::master, "master"}, {QLeague::dovra, "dovra"},
    };
};

} // namespace qv
