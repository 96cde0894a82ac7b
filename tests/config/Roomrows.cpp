/*
 * Holds the expected shape of the room templates as two constant tables of short text, and turns
 * that text into numbers, cells and cell codes a test can compare. A caller picks an entry through
 * ROWS, LAYOUTS or findrow, then hands each text field to the reader for its notation. The readers
 * build on one another: parsewords splits at white space, span reads a number or a range, and
 * codeof turns a picture character into its code. They keep no state between calls and return
 * containers of their own, so they can be called in any order. Malformed numbers and unknown
 * pictures end in an exception.
 */
#include "config/Roomrows.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "config/Roomlegend.h"

namespace roomcheck {

namespace {

// The bottom-right robot room: its corner cut away below row 5.
constexpr std::string_view BOTTOMRIGHT = "+(9,5) +(8,6) %(2-7,6) %(9,6) _(3-9,7)";

// Cells are listed in the order they must be laid, since later ones override earlier ones. In
// "robot_normal 4", %(2-7,2-5) fills 6 x 4 = 24 cells, the two _ ranges then take 3 each, and the
// two ? cells replace opposite corners of the block, leaving 16 of the 24 as %. Putting the block
// last would wipe out the rest. BOTTOMRIGHT names (9,6) and (8,7), which lie one cell in from the
// lower right corner, as % and _, so it holds only when the frame is laid after the corner points.
constexpr Layout layouts[] = {
    {"normal 0", 5, 5, true, "", "?(2,2)"},
    {"normal 1", 7, 8, true, "", "?(3,3)"},
    {"normal 2", 7, 7, true, "", "?(3,3)"},
    {"normal 3", 8, 6, true, "", "?(4,2)"},
    {"normal 4", 5, 7, true, "", "?(2,3)"},
    {"normal 5", 7, 6, true, "", "?(3,2)"},
    {"normal 6", 7, 8, true, "", "?(3,4)"},
    {"normal 7", 8, 6, true, "", "?(4,3)"},
    {"normal 8", 8, 7, true, "", "?(3,3)"},
    {"normal 9", 5, 7, true, "", "?(2,3)"},
    {"normal 10", 5, 8, true, "", "?(2,3)"},
    {"normal 11", 5, 7, true, "", "?(2,3)"},
    {"normal 12", 6, 7, true, "", "?(2,3)"},
    {"normal 13", 7, 5, true, "", "?(3,2)"},
    {"normal 14", 8, 6, true, "", "?(3,3)"},
    {"normal 15", 5, 5, true, "", "?(2,2)"},
    {"normal 16", 8, 5, true, "", "?(3,2)"},
    {"normal 17", 6, 8, true, "", "?(3,4)"},
    {"normal 18", 8, 8, true, "", "?(4,3)"},
    {"normal 19", 6, 8, true, "", "?(3,4)"},
    {"big 0", 15, 9, true, "", "+(7,0) +(7,8) +(0,4) +(14,4) ?(4,4) ?(10,4)"},
    {"big 1", 12, 10, true, "", "+(5,0) +(6,9) +(0,4) +(11,5) ?(8,4) ?(3,5)"},
    {"big 2", 14, 9, true, "", "+(6,0) +(6,8) +(0,4) +(13,4) ?(4,4) ?(9,4)"},
    {"big 3", 15, 10, true, "", "+(7,0) +(7,9) +(0,4) +(14,5) ?(10,4) ?(4,5)"},
    {"big 4", 14, 10, true, "", "+(6,0) +(6,9) +(0,5) +(13,4) ?(4,3) ?(9,6)"},
    {"big 5", 12, 9, true, "", "+(6,0) +(5,8) +(0,4) +(11,4) ?(5,4)"},
    {"big 6", 15, 11, true, "", "+(7,0) +(7,10) +(0,5) +(14,5) ?(5,5) ?(9,5)"},
    {"big 7", 12, 8, true, "", "+(6,0) +(6,7) +(0,4) +(11,3) ?(6,3) ?(5,4)"},
    {"big 8", 13, 9, true, "", "+(6,0) +(6,8) +(0,4) +(12,4) ?(3,4) ?(9,4)"},
    {"big 9", 12, 9, true, "", "+(6,0) +(5,8) +(0,4) +(11,4) ?(5,4)"},
    {"big 10", 15, 11, true, "", "+(7,0) +(7,10) +(0,5) +(14,5) ?(6,5)"},
    {"big 11", 12, 10, true, "", "+(6,0) +(6,9) +(0,5) +(11,5) ?(5,5)"},
    {"exit 0", 9, 9, true, "", "+(0,4) +(8,4) =(4,4)"},
    {"exit 1", 9, 7, true, "", "=(4,3)"},
    {"exit 2", 7, 5, true, "", "=(3,2)"},
    {"exit 3", 7, 9, true, "", "=(3,4)"},
    {"exit 4", 7, 7, true, "", "=(3,3)"},
    {"exit 5", 9, 7, true, "", "=(4,3)"},
    {"exit 6", 9, 9, true, "", "=(4,4)"},
    {"exit 7", 7, 7, true, "", "=(3,3)"},
    {"robot_exit 0", 7, 7, true, "", "=(3,3)"},
    {"robot_exit 1", 7, 7, true, "", "=(3,3)"},
    {"robot_normal 0", 10, 8, true, "", "?(3,2) ?(6,2) ?(3,5) ?(6,5)"},
    {"robot_normal 1", 10, 8, true, "", "%(4-5,3-4) ?(7,3) ?(2,4)"},
    {"robot_normal 2", 10, 8, true, "", "%(4-5,1-5) ?(7,3) ?(2,4)"},
    {"robot_normal 3", 10, 8, true, "", "%(1-6,3-4) ?(4,2) ?(4,5)"},
    {"robot_normal 4", 10, 8, false, "+(1,0) +(0,1) +(9,6) +(8,7)",
     "%(2-7,2-5) _(3-5,3) _(4-6,4) ?(7,2) ?(2,5)"},
    {"robot_normal 5", 10, 8, true, "", "%(2-8,2) %(1-7,5) ?(6,3) ?(3,4)"},
    {"robot_ripple 0", 10, 8, true, "", "%(4,2) %(3-5,3) %(4,4) B(3,2) C(5,2) C(3,4) C(5,4) ?(7,5)"},
    {"robot_ripple 1", 10, 8, true, "", "S(5,3) B(3,5) ?(3,4)"},
    {"robot_ripple 2", 10, 8, true, "", "%(2-3,2-5) %(6-7,2-5) %(5,2) %(4,5) B(5,1) B(4,6) ?(5,3)"},
    {"robot_ripple 3", 10, 8, true, "", "%(3-6,1-4) %(4-5,5) B(7,1) C(3,5) C(6,5) ?(2,1)"},
    {"robot_ripple 4", 10, 8, true, "", "%(2-7,2-5) C(5,2) C(4,5) B(5,5) ?(4,2)"},
    {"robot_ripple 5", 10, 8, true, "", "%(5-6,1) %(4-5,3) %(5-6,4) %(8,3-4) B(2,2) C(6,3) C(4,4) ?(2,5)"},
    {"robot_ripple 6", 10, 8, true, "", "%(4-5,1) %(2,2) %(7,2) %(2-7,3) %(4-5,4) C(3,2) C(6,2) C(6,4) B(3,4) ?(5,2)"},
    {"robot_ripple 7", 10, 8, true, "",
     "%(3,1) %(6,1) %(1,2) %(8,2) %(1,5) %(8,5) %(3,6) %(6,6) I(4,3) K(5,4) ?(3,5)"},
    {"robot_ripple 8", 10, 8, true, "", "%(3-6,3-4) %(4-5,2) %(4-5,5) C(6,2) C(3,5) B(6,5) ?(3,2)"},
    {"robot_bottomright 0", 10, 8, true, BOTTOMRIGHT, "?(3,2) ?(6,2) ?(3,4) ?(6,4)"},
    {"robot_bottomright 1", 10, 8, true, BOTTOMRIGHT, "%(4-5,2-4) ?(7,3) ?(2,4)"},
    {"robot_bottomright 2", 10, 8, true, BOTTOMRIGHT, "%(4-5,1-4) ?(7,3) ?(2,4)"},
    {"robot_bottomright 3", 10, 8, true, BOTTOMRIGHT, "%(1-6,3) ?(4,2) ?(4,4)"},
    {"robot_bottomright 4", 10, 8, true, BOTTOMRIGHT, "%(2-7,2-4) _(4-5,3) ?(7,2) ?(2,4)"},
    {"robot_bottomright 5", 10, 8, true, BOTTOMRIGHT, "%(2-8,2) %(1-7,4) ?(4,3)"},
    {"robot_connection 0", 7, 8, true, "", ""},
    {"robot_connection 1", 7, 8, false, "+(1,0) +(0,1) +(6,6) +(5,7)", "%(2,1-5) %(4,2-6)"},
    {"robot_connection 2", 7, 8, false, "",
     "_(0-1,0-7) _(5-6,0-7) %(2,1-6) %(4,1-6) .(3,1-6) +(3,0) +(3,7) +(2,1) +(2,6) +(4,1) +(4,6)"},
    {"robot_connection 3", 7, 8, false, "",
     "_(0-6,0-1) _(0-6,6-7) %(1-5,2) %(1-5,5) +(1,2) +(5,2) +(1,5) +(5,5) +(0,3) +(0,4) +(6,3) +(6,4)"},
    {"high_topfloor_long 9", 17, 7, false, "", "%(1-15,1-5) .(0-16,3) k(8,3)"},
};

// Fields are filled by position, so a row that states a late field needs "" or -1 for each one it
// skips: the robot_topfloor rows pass two empty texts and four -1 before their edges. The counts
// cover the whole rectangle, so they can be checked by adding: "intro_ripple 0" has 48 + 39 + 8 +
// 4 + 1 = 100 cells for 10 x 10. "high_topfloor_long 9" is also in layouts, and both must change
// together: there row 3 is 17 floor cells, less one for k, giving the 16 and the 102 of 119 stated
// here.
constexpr Row rows[] = {
    {"shopfloor 0", 19, 14, ". 101 % 150 & 7 ? 5 = 2 p 1", "=(2,11) =(16,11) p(9,11) ?(2,2) ?(9,2) ?(16,2) ?(6,7) ?(12,7)"},
    {"shopfloor 1", 19, 14, ". 101 % 150 & 7 ? 5 = 2 p 1", "=(2,2) =(16,2) p(9,2) ?(2,11) ?(9,11) ?(16,11) ?(6,6) ?(12,6)"},

    {"intro_ripple 0", 10, 10, ". 48 % 39 + 8 ? 4 O 1", "", "U4 U5 D4 D5 L4 L5 R4 R5"},
    {"intro_ripple 1", 9, 12, ". 49 % 50 _ 2 + 4 ? 2 D 1", "", "D2 D6 L10 R10"},
    {"intro_ripple 2", 11, 9, ". 42 % 32 _ 16 + 4 ? 4 S 1", "", "U5 D5 L4 R4"},
    {"intro_ripple 3", 13, 7, ". 34 % 32 _ 18 + 4 ? 1 C 2", "", "U1@1 D11@5 L3 R3"},
    {"intro_ripple 4", 13, 13, ". 108 % 49 + 4 ? 4 C 4", "", "U6 D6 L6 R6"},
    {"intro_ripple 5", 10, 11, ". 46 % 55 + 7 ? 1 D 1", "", "U1 U8 D1 D8 L5 R1 R9"},
    {"intro_ripple 6", 15, 10, ". 94 % 46 + 8 ? 2", "", "U1 U13 D1 D13 L1 L8 R1 R8"},
    {"intro_ripple 7", 5, 12, ". 24 % 30 + 4 C 2", "", "U2 D2 L1 R10"},
    {"intro_ripple 8", 12, 10, ". 76 % 36 + 4 ? 2 C 2", "", "U1 D10 L1 R8"},
    {"intro_ripple 9", 11, 9, ". 46 % 46 + 5 ? 1 C 1", "", "U5 D4 D6 L2 R2"},
    {"intro_ripple 10", 9, 9, ". 24 % 44 + 4 ? 1 C 4 O 4", "", "U4 D4 L4 R4"},
    {"intro_ripple 11", 7, 8, ". 20 % 28 + 4 ? 2 C 2", "", "U5 D1 L1 R6"},
    {"intro_ripple 12", 9, 9, ". 44 % 28 + 8 S 1", "", "U1 U7 D1 D7 L1 L7 R1 R7"},
    {"intro_ripple 13", 7, 7, ". 28 % 12 + 8 D 1", ".(3,0) .(0,3) .(6,3) .(3,6)", "U1 U5 D1 D5 L1 L5 R1 R5"},
    {"intro_ripple 14", 11, 5, ". 24 % 21 + 8 C 2", "", "U1 U5 U9 D1 D5 D9 L2 R2"},
    {"intro_ripple 15", 11, 9, ". 32 % 44 _ 12 + 4 ? 2 D 2 O 3", "", "U5 D3 L4 R4"},
    {"intro_ripple 16", 8, 8, ". 32 % 22 + 8 C 2", "", "U1 U6 D1 D6 L1 L6 R1 R6"},
    {"intro_ripple 17", 7, 10, ". 29 % 30 _ 6 + 3 ? 1 C 1", "", "D3 L3 R3"},
    {"intro_ripple 18", 9, 9, ". 29 % 39 + 8 S 1 & 1 k 1 $ 1 ^ 1", "", "U1 U7 D1 D7 L1 L7 R1 R7"},
    {"intro_ripple 19", 5, 7, ". 13 % 16 + 4 ? 1 C 1", "", "U2 D2 L5 R1"},

    {"intro_topfloor 0", 8, 6, ". 30 % 15 k 1 O 1 C 1", "k(3,2)", "", "6 6 4 4"},
    {"intro_topfloor 1", 8, 6, ". 46 k 1 S 1", "k(5,4)", "", "8 8 6 6"},
    {"intro_topfloor 2", 8, 6, ". 29 % 16 k 1 H 1 J 1", "k(4,3)", "", "2 2 2 2"},
    {"intro_topfloor 3", 8, 6, ". 39 % 6 k 1 C 2", "k(4,4)", "", "8 8 6 6"},
    {"intro_topfloor 4", 8, 6, ". 22 % 23 k 1 D 2", "k(3,4) .(4,0)", "", "1 0 0 0"},
    {"intro_topfloor 5", 8, 6, ". 35 % 9 k 1 C 3", "k(3,3)", "", "8 8 6 6"},
    {"intro_topfloor 6", 8, 6, ". 33 % 13 k 1 S 1", "k(6,1)", "", "0 7 5 0"},
    {"intro_topfloor 7", 8, 6, ". 29 % 17 k 1 D 1", "k(3,2)", "", "8 3 6 6"},
    {"intro_topfloor 8", 8, 6, ". 35 % 12 k 1", "k(4,2)", "", "8 5 6 6"},
    {"intro_topfloor 9", 8, 6, ". 24 % 20 k 1 H 1 J 1 K 1", "k(4,3)", "", "1 1 1 1"},

    {"intro_topfloor_exit 0", 8, 6, ". 17 % 27 O 2 = 1 D 1", "=(1,1)", "", "0 1 0 0", 1, 0, 2},
    {"intro_topfloor_exit 1", 8, 6, ". 15 % 29 O 2 = 1 G 1", "=(1,1)", "", "0 1 0 0", 1, 0, 2},
    {"intro_topfloor_exit 2", 8, 6, ". 23 % 22 O 1 = 1 G 1", "=(3,3)", "", "4 3 0 3", 0, 0, 1},
    {"intro_topfloor_exit 3", 8, 6, ". 18 % 27 O 1 = 1 G 1", "=(2,2)", "", "0 0 0 2", 0, 0, 1},
    {"intro_topfloor_exit 4", 8, 6, ". 20 % 25 O 1 = 1 D 1", "=(1,3)", "", "0 4 0 1", 0, 0, 1},
    {"intro_topfloor_exit 5", 8, 6, ". 24 % 21 = 1 S 1 G 1", "=(2,1) S(5,5)", "", "0 6 0 3", 0, 0, 0},

    {"intro_topfloor_kingpin 0", 7, 6, ". 11 % 27 & 3 = 1", "=(3,2)", "", "0 0 1 0", -1, 0, -1, 3},
    {"intro_topfloor_kingpin 1", 7, 6, ". 8 % 30 & 3 = 1", "=(5,1)", "", "1 0 0 0", -1, 0, -1, 3},
    {"intro_topfloor_kingpin 2", 7, 6, ". 12 % 26 & 3 = 1", "=(3,2)", "", "0 0 1 0", -1, 0, -1, 3},
    {"intro_topfloor_kingpin 3", 7, 6, ". 7 % 27 & 4 k 2 = 1 S 1", "=(1,3) k(4,1) k(5,1)", "", "0 0 1 1", -1, 2, -1, 3},

    {"high_ripple 0", 9, 6, ". 19 % 29 + 3 ? 1 X 2", "", "U7 L3 R1"},
    {"high_ripple 1", 7, 7, ". 20 % 20 + 4 ? 1 D 4", "", "U3 D3 L3 R3"},
    {"high_ripple 2", 9, 9, ". 40 % 28 _ 4 + 4 ? 4 L 1", "", "U4 D4 L4 R4"},
    {"high_ripple 3", 9, 6, ". 16 % 26 + 8 $ 2 & 1 v 1", "", "U1 U7 D1 D7 L1 L4 R1 R4"},
    {"high_ripple 4", 12, 12, ". 54 % 83 + 3 ? 2 r 2", "", "D5 L5 R4"},
    {"high_ripple 5", 10, 10, ". 43 % 52 + 2 ? 1 r 2", "", "U4 R4"},
    {"high_ripple 6", 11, 11, ". 64 % 48 + 4 ? 1 C 4", "", "U5 D5 L5 R5"},
    {"high_ripple 7", 11, 11, ". 47 % 55 _ 4 + 8 H 1 I 1 J 1 K 1 & 1 k 1 v 1", "", "U2 U8 D2 D8 L2 L8 R2 R8"},
    {"high_ripple 8", 9, 9, ". 37 % 38 + 4 ? 1 D 1", "", "U4 D4 L4 R4"},
    {"high_ripple 9", 13, 7, ". 34 % 32 _ 18 + 4 ? 1 X 2", "", "U11@1 D1@5 L3 R3"},
    {"high_ripple 10", 7, 10, ". 29 % 30 _ 6 + 3 ? 1 X 1", "", "U3 L6 R6"},
    {"high_ripple 11", 5, 12, ". 24 % 30 + 4 X 2", "", "U2 D2 L10 R1"},
    {"high_ripple 12", 7, 15, ". 34 % 56 _ 8 + 4 ? 2 G 1", "", "U1 D5 L11 R3"},
    {"high_ripple 13", 15, 6, ". 23 % 50 _ 9 + 6 ? 1 r 1", "", "U3 U11 D1 D13 L4 R4"},

    {"high_topfloor_exit 0", 8, 7, ". 25 % 28 = 1 C 2", "=(2,3)", "", "0 0 2 1", 0, 0, 0},
    {"high_topfloor_exit 1", 8, 7, ". 34 % 20 = 1 D 1", "=(2,2)", "", "2 2 1 1", 0, 0, 0},
    {"high_topfloor_exit 2", 8, 7, ". 18 % 32 O 1 & 1 k 1 = 1 D 1 s 1", "=(5,4)", "", "0 2 0 0", 1, 1, 1},
    {"high_topfloor_exit 3", 8, 7, ". 23 % 27 O 3 = 1 S 1 ^ 1", "=(1,1)", "", "0 6 0 2", 2, 0, 1},
    {"high_topfloor_exit 4", 8, 7, ". 27 % 24 = 1 C 4", "=(3,3)", "", "4 4 5 5", 0, 0, 0},
    {"high_topfloor_exit 5", 8, 7, ". 23 % 27 O 4 = 1 D 1", "=(6,1)", "", "1 5 4 1", 4, 0, 1},
    {"high_topfloor_exit 6", 8, 7, ". 22 % 31 O 1 = 1 D 1", "=(5,3)", "", "2 2 7 1", 1, 0, 1},
    {"high_topfloor_exit 7", 8, 7, ". 19 % 32 O 2 = 1 X 2", "=(2,2)", "", "0 0 0 1", 1, 0, 2},

    {"high_topfloor_kingpin 0", 8, 7, ". 8 % 43 & 4 = 1", "=(1,3)", "", "0 0 0 3", -1, 0, -1, 4},
    {"high_topfloor_kingpin 1", 8, 7, ". 16 % 35 & 4 = 1", "=(1,3)", "", "1 0 0 0", -1, 1, -1, 4},
    {"high_topfloor_kingpin 2", 8, 7, ". 26 % 25 & 4 = 1", "=(2,5)", "", "5 3 5 4", -1, 0, -1, 4},
    {"high_topfloor_kingpin 3", 8, 7, ". 19 % 32 & 4 = 1", "=(5,4)", "", "0 0 0 1", -1, 1, -1, 4},
    {"high_topfloor_kingpin 4", 8, 7, ". 6 % 35 & 10 k 4 = 1", "=(4,5)", "", "1 0 2 2", -1, 5, -1, 6},

    {"high_topfloor_single 0", 8, 7, ". 36 % 19 k 1", "k(4,3)", "", "2 2 3 2"},
    {"high_topfloor_single 1", 8, 7, ". 35 % 20 k 1", "k(4,3)", "", "1 2 3 1"},

    {"high_topfloor_long 0", 17, 7, ". 46 % 66 k 1 I 2 K 2 H 1 J 1", "k(8,3)", "", "1 1 1 1", 0},
    {"high_topfloor_long 1", 17, 7, ". 74 % 40 k 1 I 2 K 2", "", "", "7 7 2 2", 0},
    {"high_topfloor_long 2", 17, 7, ". 47 % 65 k 1 O 1 D 4 C 1", "", "", "2 2 2 1", 1},
    {"high_topfloor_long 3", 17, 7, ". 70 % 42 k 2 O 1 & 1 $ 1 D 1 L 1", "", "", "8 8 0 2", 0},
    {"high_topfloor_long 4", 17, 7, ". 34 % 81 k 1 L 2 D 1", "", "", "1 1 0 0", 0},
    {"high_topfloor_long 5", 17, 7, ". 60 % 55 k 1 O 1 r 2", "", "", "17 17 2 2", 0},
    {"high_topfloor_long 6", 17, 7, ". 60 % 54 k 1 O 3 r 1", "", "", "9 8 2 1", 1},
    {"high_topfloor_long 7", 17, 7, ". 75 % 41 k 1 D 2", "", "", "14 15 7 7", 0},
    {"high_topfloor_long 8", 17, 7, ". 28 % 53 k 1 O 34 G 3", "", "", "5 6 3 3", 17},
    {"high_topfloor_long 9", 17, 7, ". 16 % 102 k 1", "k(8,3)", "", "0 0 1 1", 0},
    {"high_topfloor_long 10", 17, 7, ". 57 % 57 k 1 O 1 S 2 s 1", "", "", "0 0 1 0", 1},

    {"high_topfloor_tall 0", 8, 16, ". 56 % 64 k 1 O 3 C 3 G 1", "", "", "0 2 0 0", 2},
    {"high_topfloor_tall 1", 8, 16, ". 41 % 82 k 1 O 2 r 2", "", "", "0 0 1 1", 2},
    {"high_topfloor_tall 2", 8, 16, ". 57 % 67 k 1 O 1 L 2", "", "", "1 0 0 0", 1},
    {"high_topfloor_tall 3", 8, 16, ". 38 % 84 k 1 O 1 L 4", "O(0,14)", "", "0 0 1 0", 1},
    {"high_topfloor_tall 4", 8, 16, ". 71 % 53 k 1 O 2 L 1", "", "", "0 0 1 1", 2},
    {"high_topfloor_tall 5", 8, 16, ". 73 % 52 k 1 H 1 J 1", "", "", "2 2 4 4", 0},
    {"high_topfloor_tall 6", 8, 16, ". 66 % 58 k 1 D 3", "", "", "8 1 11 11", 0},
    {"high_topfloor_tall 7", 8, 16, ". 71 % 51 k 1 O 1 X 4", "", "", "4 5 16 16", 1},
    {"high_topfloor_tall 8", 8, 16, ". 41 % 82 k 1 O 2 r 2", "", "", "0 0 1 1", 2},
    {"high_topfloor_tall 9", 8, 16, ". 58 % 62 k 1 O 2 $ 1 C 2 I 1 K 1", "$(4,2) k(1,14)", "", "0 0 2 2", 0},
    {"high_topfloor_tall 10", 8, 16, ". 58 % 62 k 1 O 2 $ 1 C 2 I 1 K 1", "k(4,2) $(1,14)", "", "0 0 2 2", 0},

    {"robot_topfloor_kingpin 0", 9, 9, ". 42 % 37 = 1 & 1", "=(4,2) &(4,5)", "", "", -1, -1, -1, -1, "-|1-7|-|-", 22},
    {"robot_topfloor_kingpin 1", 9, 9, ". 48 % 31 = 1 & 1", "=(4,3) &(4,6)", "", "", -1, -1, -1, -1, "-|1-7|-|-", 35},
    {"robot_topfloor_kingpin 2", 9, 9, ". 43 % 36 = 1 & 1", "=(4,2) &(4,4)", "", "", -1, -1, -1, -1, "4|1-7|4-6|4-6", 28},
    {"robot_topfloor_kingpin 3", 9, 9, ". 38 % 40 = 1 & 1 ? 1", "=(4,4) &(4,6) ?(4,1)", "", "", -1, -1, -1, -1, "-|1-7|-|-", 9},
    {"robot_topfloor_kingpin 4", 9, 9, ". 51 % 27 = 1 & 1 X 1", "=(1,1) &(3,1) X(8,0)",
     "", "", -1, -1, -1, -1, "0-2,4-8|1-8|0-2,4-6|0-4,6-8", 9},

    {"robot_topfloor_ripple 0", 9, 9, ". 40 % 36 O 2 ? 1 E 2", "O(2,2) O(6,6) ?(4,4) E(5,2) E(3,6)", "", "", -1, -1, -1, -1, "1-7|1-7|-|-"},
    {"robot_topfloor_ripple 1", 9, 9, ". 42 % 34 ? 1 D 4", "?(7,4) D(4,1) D(4,3) D(4,5) D(4,7)", "", "", -1, -1, -1, -1, "1-7|1-7|-|-"},
    {"robot_topfloor_ripple 2", 9, 9, ". 44 % 26 O 1 ? 1 D 9",
     "O(4,8) ?(4,0) D(2,1) D(4,1) D(6,1) D(2,3) D(4,3) D(6,3) D(2,5) D(4,5) D(6,5)", "", "", -1, -1, -1, -1, "1-7|1,4,7|-|-"},
    {"robot_topfloor_ripple 3", 9, 9, ". 30 % 48 ? 1 X 2", "?(7,7) X(3,1) X(5,7)", "", "", -1, -1, -1, -1, "7|1|-|-"},
    {"robot_topfloor_ripple 4", 9, 9, ". 51 % 28 ? 1 L 1", "?(6,2) L(4,4)", "", "", -1, -1, -1, -1, "7-8|0-1|1-8|0-7"},

    {"robot_topfloor_alt 0", 9, 9, ". 47 % 30 O 2 ? 1 X 1", "O(7,1) O(1,7) ?(4,4) X(1,2)", "", "", -1, -1, -1, -1, "1-7|1-7|-|-"},
    {"robot_topfloor_alt 1", 9, 9, ". 47 % 30 O 2 ? 1 X 1", "O(7,1) O(1,7) ?(4,4) X(7,6)", "", "", -1, -1, -1, -1, "1-7|1-7|-|-"},
    {"robot_topfloor_alt 2", 9, 9, ". 51 % 24 O 3 ? 1 X 2", "O(7,1) O(4,4) O(1,7) ?(5,6) X(0,2) X(8,6)",
     "", "", -1, -1, -1, -1, "1-7|1-7|2-6|2-6"},
    {"robot_topfloor_alt 3", 9, 9, ". 25 % 54 ? 1 X 1", "?(4,4) X(7,5)", "", "", -1, -1, -1, -1, "7|1|-|-"},
    {"robot_topfloor_alt 4", 9, 9, ". 48 % 28 ? 1 D 4", "?(4,4) D(2,2) D(6,2) D(2,6) D(6,6)", "", "", -1, -1, -1, -1, "2-6|2-6|2-6|2-6"},
    {"robot_topfloor_alt 5", 9, 9, ". 62 % 17 ? 1 r 1", "?(4,4) r(8,1)", "", "", -1, -1, -1, -1, "1-7|1-7|1-7|1-7"},
    {"robot_topfloor_alt 6", 9, 9, ". 64 % 14 ? 1 r 2", "?(4,5) r(8,1) r(8,7)", "", "", -1, -1, -1, -1, "1-7|1-7|1,7|1,7"},

    {"robot_topfloor_middle 0", 9, 9, ". 38 % 40 ? 1 X 2", "?(1,6) X(3,2) X(7,2)", "", "", -1, -1, -1, -1, "1-7|1-7|-|-"},
    {"robot_topfloor_middle 1", 9, 9, ". 47 % 32 ? 1 L 1", "?(7,4) L(4,4)", "", "", -1, -1, -1, -1, "1-2,6-7|1-2,6-7|-|-"},
    {"robot_topfloor_middle 2", 9, 9, ". 44 % 34 O 1 ^ 1 L 1", "O(3,1) ^(3,6) L(3,4)", "", "", -1, -1, -1, -1, "1-7|1-7|-|-"},
    {"robot_topfloor_middle 3", 9, 9, ". 48 % 27 O 1 ? 1 D 2 r 2", "O(4,3) ?(4,4) D(0,4) D(8,4) r(0,2) r(8,6)",
     "", "", -1, -1, -1, -1, "2-6|2-6|2,4,6|2,4,6"},
    {"robot_topfloor_middle 4", 9, 9, ". 61 % 18 ? 1 L 1", "?(4,2) L(4,4)", "", "", -1, -1, -1, -1, "0-1,7-8|0-1,7-8|0-3,5-8|0-3,5-8"},
    {"robot_topfloor_middle 5", 9, 9, ". 40 % 38 ? 1 X 2", "?(4,4) X(2,1) X(6,7)", "", "", -1, -1, -1, -1, "7|1|-|-"},
    {"robot_topfloor_middle 6", 9, 9, ". 38 % 40 ? 1 r 2", "?(4,4) r(3,7) r(5,7)", "", "", -1, -1, -1, -1, "7|1|-|-"},
    {"robot_topfloor_middle 7", 9, 9, ". 41 % 34 O 1 ? 1 I 1 J 1 K 1 H 1", "O(2,6) ?(5,4) I(0,0) J(8,0) K(8,7) H(0,7)",
     "", "", -1, -1, -1, -1, "0-8|4|0-7|0-7"},

    {"robot_topfloor_exit 0", 9, 15, ". 44 % 88 = 1 O 1 t 1", "=(6,4) O(4,1) t(2,7) %(0-8,13-14)", "", "", -1, -1, -1, -1, "1-7|-|-|-", 7},
    {"robot_topfloor_exit 1", 9, 15, ". 50 % 82 = 1 O 1 t 1", "=(7,6) O(4,1) t(2,5)", "", "", -1, -1, -1, -1, "1-7|-|-|-", 7},
    {"robot_topfloor_exit 2", 9, 15, ". 37 % 95 = 1 O 1 t 1", "=(3,13) O(4,6) t(7,2)", "", "", -1, -1, -1, -1, "4|-|-|-", 6},
    {"robot_topfloor_exit 3", 9, 15, ". 52 % 80 = 1 O 1 t 1", "=(4,9) O(4,3) t(4,5)", "", "", -1, -1, -1, -1, "4|-|-|-", 3},

    {"rooftop_exit 0", 15, 15, "% 130 . 90 O 2 = 2 N 1", "=(2,7) =(12,7) N(7,7) .(5-9,0) .(5-9,14)", "", "5 5 0 0"},
    {"rooftop_exit 1", 15, 15, "% 130 . 90 O 2 = 2 N 1", "=(7,2) =(7,12) N(7,7) .(0,5-9) .(14,5-9)", "", "0 0 5 5"},
    {"rooftop_exit 2", 15, 15, "% 58 . 159 O 4 = 2 N 1 X 1",
     "=(11,3) =(3,11) N(5,5) X(13,13) .(3-7,0) .(0,3-7) .(7-11,14) .(14,7-11)", "", "5 5 5 5"},
    {"rooftop_gemroom 0", 15, 15, "% 132 . 85 & 4 $ 4", "", "", "22"},
    {"rooftop_gemroom 1", 15, 15, "% 105 . 104 & 12 $ 4", "", "", "24"},
    {"rooftop_gemroom 2", 15, 15, "% 101 . 116 & 4 $ 4", "", "", "56"},
    {"rooftop_ripple 0", 15, 15, "% 104 . 106 O 4 $ 2 N 1 X 8", "", "", "0"},
    {"rooftop_ripple 1", 15, 15, "% 84 . 137 $ 2 N 1 L 1", "", "", "0"},
    {"rooftop_ripple 2", 15, 15, "% 146 . 69 $ 2 N 1 X 7", "", "", "0"},
    {"rooftop_ripple 3", 15, 15, "% 92 . 125 $ 2 N 1 L 5", "", "", "0"},
    {"rooftop_ripple 4", 15, 15, "% 84 . 134 $ 2 N 1 L 4", "", "", "0"},
    {"rooftop_ripple 5", 15, 15, "% 113 . 104 $ 2 N 1 X 5", "", "", "0"},
    {"rooftop_ripple 6", 15, 15, "% 142 . 76 $ 2 N 2 X 2 L 1", "", "", "12"},
    {"rooftop_ripple 7", 15, 15, "% 124 . 93 $ 2 N 1 X 5", "", "", "6"},
    {"rooftop_ripple 8", 15, 15, "% 140 . 81 $ 2 N 1 L 1", "", "", "12"},
    {"rooftop_ripple 9", 15, 15, "% 154 . 60 O 4 $ 2 N 1 X 4", "", "", "0"},
};

}  // namespace

// The arrays are local to this file, so other files reach them through these spans and findrow.
// The spans take their length from the arrays, so a new entry needs no count changed here. The
// header's extern declarations must be seen first, because a const at namespace scope is otherwise
// private to its file.
const std::span<const Row> ROWS{rows};
const std::span<const Layout> LAYOUTS{layouts};

// Walks the table from the front and compares the whole "<category> <index>" text, so spacing and
// case must match exactly, and the first of two equal names would win. Only ROWS is searched:
// "normal 0" stands in LAYOUTS alone and gives nullptr here.
const Row* findrow(std::string_view room) {
  auto found = std::find_if(ROWS.begin(), ROWS.end(), [&](const Row& row) { return row.room == room; });
  // The end iterator must not be dereferenced, hence the test before &*found. The pointer leads
  // into the constant table, so it stays valid for the whole run and the caller must not delete
  // it.
  return found == ROWS.end() ? nullptr : &*found;
}

namespace {

// Both parsecounts and parsecells come through here, so the tables can be written in picture
// characters while the comparisons are made on cell codes.
int codeof(char picture) {
  auto code = config::roomcode(picture);
  // A mistyped character in a table stops the reader with a message naming it. Without this check
  // the next line would dereference an empty result.
  if (!code) throw std::invalid_argument(std::string("no code for picture ") + picture);
  return *code;
}

// "3" or "3-5".
std::pair<int, int> span(const std::string& text) {
  // The search starts at the second character so that a leading minus is read as a sign and not as
  // a range: "-3" gives (-3, -3), while "3-5" finds the dash at 1 and gives (3, 5). A lone "-" has
  // no second character, so it falls through to stoi, which throws; parseranges therefore deals
  // with it before calling.
  auto dash = text.find('-', 1);
  // A single number becomes a range with equal ends, so callers run the same inclusive loop for
  // both forms.
  if (dash == std::string::npos) return {std::stoi(text), std::stoi(text)};
  // The ends are returned as written, not sorted. A reversed range such as "5-3" makes the
  // callers' loops run zero times, so it yields nothing instead of failing.
  return {std::stoi(text.substr(0, dash)), std::stoi(text.substr(dash + 1))};
}

}  // namespace

// Splits a room name into its category and its index, the two values Roomview is built from.
std::pair<std::string, int> parseroom(std::string_view room) {
  // Searching from the back means only the last space separates the index. In "high_topfloor_long
  // 10" it is found at 18, giving the first 18 characters and then "10".
  auto space = room.rfind(' ');
  // With no space, rfind returns npos: the first part is the whole text, and npos + 1 wraps to 0,
  // so stoi gets the whole text too and throws for a bare name like "normal". The copies into
  // std::string are needed because stoi doesn't take a string_view.
  return {std::string(room.substr(0, space)), std::stoi(std::string(room.substr(space + 1)))};
}

// Any run of white space separates words, and leading or trailing space adds none, so a word is
// never empty. Empty text gives an empty vector, which is how a field left out of a row reads. The
// words are copies and don't depend on the text passed in.
std::vector<std::string> parsewords(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  // The extraction is itself the loop condition, so the loop stops at the first failed read and no
  // stale word is added at the end.
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Reads fields such as openings: "6 6 4 4" gives four numbers in the order written. The
// rooftop_gemroom and rooftop_ripple rows hold a single number there, so check the size before
// indexing by side. A word that doesn't start with a number makes stoi throw.
std::vector<int> parsenumbers(std::string_view text) {
  std::vector<int> numbers;
  for (const auto& word : parsewords(text)) numbers.push_back(std::stoi(word));
  return numbers;
}

// Takes the words two at a time, a picture and then its number. ". 48 % 39 + 8 ? 4 O 1" is ten
// words and becomes five entries, keyed by cell code and so no longer in the order of the text. A
// code missing from the text is missing from the map; it isn't stored as zero.
std::map<int, int> parsecounts(std::string_view text) {
  auto words = parsewords(text);
  std::map<int, int> counts;
  // Testing i + 1 keeps words[i + 1] in range, drops an odd word at the end, and is sound for an
  // empty list, where size() - 1 would wrap around. Only the first character of the picture word
  // counts. The assignment replaces, so if a code comes up twice the later number stands and the
  // two are not added.
  for (std::size_t i = 0; i + 1 < words.size(); i += 2) counts[codeof(words[i][0])] = std::stoi(words[i + 1]);
  return counts;
}

// Spreads each word of the form "<picture>(x,y)" into single cells, keeping the order of the
// words. Overlapping words aren't merged: the same cell can appear more than once with different
// codes, and whoever lays the cells in sequence ends up with the last one. That is what the
// layouts rely on. A word must hold no spaces, since parsewords would cut it in two.
std::vector<std::pair<int, Cell>> parsecells(std::string_view text) {
  std::vector<std::pair<int, Cell>> cells;
  for (const auto& word : parsewords(text)) {
    auto comma = word.find(',');
    // The picture is at 0 and the bracket at 1, so x starts at 2 and runs up to the comma. In
    // "%(2-7,6)" the comma is at 5, which gives 5 - 2 = 3 characters, "2-7".
    auto [x0, x1] = span(word.substr(2, comma - 2));
    // What follows the comma, less the closing bracket: the same word has 8 characters, so 8 - 5 -
    // 2 = 1 is left, "6". The bracket itself is never checked; the last character is simply cut
    // off.
    auto [y0, y1] = span(word.substr(comma + 1, word.size() - comma - 2));
    // Both ends are included and the cells come out row by row: "%(2-7,6)" gives six cells, x from
    // 2 to 7 at y 6. With ranges on both axes, as in "%(4-5,3-4)", the order is (4,3), (5,3),
    // (4,4), (5,4).
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) cells.push_back({codeof(word[0]), Cell{x, y}});
  }
  return cells;
}

// Reads one side of the edges field, so the caller has to split "top|bottom|left|right" at the
// bars first. Given the whole field, stoi would stop at the first bar and the remaining sides
// would be lost without an error. Values keep the order of the text; they are neither sorted nor
// freed of repeats.
std::vector<int> parseranges(std::string_view text) {
  std::vector<int> values;
  // The dash for "none" has to be caught before the loop, because span would pass it to stoi,
  // which throws on it. Empty text also gives an empty list, so the result alone can't tell "none"
  // from "not stated".
  if (text == "-") return values;
  std::string list(text);
  // Turning commas into spaces lets parsewords do the splitting: "0-2,4-8" becomes the words "0-2"
  // and "4-8". It works on a copy, as the characters behind a string_view can't be changed.
  std::replace(list.begin(), list.end(), ',', ' ');
  for (const auto& word : parsewords(list)) {
    auto [from, to] = span(word);
    // The upper end is included, so "0-2" adds 0, 1 and 2, and a single number such as the 4 in
    // "1,4,7" adds just itself.
    for (int v = from; v <= to; ++v) values.push_back(v);
  }
  return values;
}

}  // namespace roomcheck
