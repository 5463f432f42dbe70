#pragma once

namespace qv {

// The kinds of card animation. The values are fixed.
enum class CardAnimType {
    deal = 0,
    deal_widow = 1,
    move = 2,
    move_and_rotate = 3,
    discard_move = 4,
    discard_other_player = 5,
    discard_main_player = 6,
    hit_card_main_player = 7,
    hit_card_other_player = 8,
    grab_discard_card = 9,
    rebuid_hand = 10,
    light_up_marriage = 11,
    drop_retake_main = 12,
    drop_retake_other = 13,
    collect = 14,
};

} // namespace qv
