/*
 * Defines the one table that ties each Key to its code and display name; Input::resetKeys builds
 * its maps from it and Input::keyname indexes it by enum value.
 */
#include "vantor/Key.h"

namespace vantor {

// Position matters: Key::ZERO follows 26 letters, so keyname reads KEYS[26] for "0", and an entry
// out of order would give another key's name. A list that is too short still compiles, with the
// remaining entries as Key::A, code 0 and no name, and resetKeys would then remap A to 0. Codes
// must differ, since Input::lookup keeps one key per code, and stay below Input::numletters, where
// update stops; the highest here is 222.
const std::array<KeyInfo, 76> KEYS = {{
    {Key::A, 65, "A"},           {Key::B, 66, "B"},          {Key::C, 67, "C"},
    {Key::D, 68, "D"},           {Key::E, 69, "E"},          {Key::F, 70, "F"},
    {Key::G, 71, "G"},           {Key::H, 72, "H"},          {Key::I, 73, "I"},
    {Key::J, 74, "J"},           {Key::K, 75, "K"},          {Key::L, 76, "L"},
    {Key::M, 77, "M"},           {Key::N, 78, "N"},          {Key::O, 79, "O"},
    {Key::P, 80, "P"},           {Key::Q, 81, "Q"},          {Key::R, 82, "R"},
    {Key::S, 83, "S"},           {Key::T, 84, "T"},          {Key::U, 85, "U"},
    {Key::V, 86, "V"},           {Key::W, 87, "W"},          {Key::X, 88, "X"},
    {Key::Y, 89, "Y"},           {Key::Z, 90, "Z"},
    {Key::ZERO, 48, "0"},        {Key::ONE, 49, "1"},        {Key::TWO, 50, "2"},
    {Key::THREE, 51, "3"},       {Key::FOUR, 52, "4"},       {Key::FIVE, 53, "5"},
    {Key::SIX, 54, "6"},         {Key::SEVEN, 55, "7"},      {Key::EIGHT, 56, "8"},
    {Key::NINE, 57, "9"},
    {Key::F1, 112, "F1"},        {Key::F2, 113, "F2"},       {Key::F3, 114, "F3"},
    {Key::F4, 115, "F4"},        {Key::F5, 116, "F5"},       {Key::F6, 117, "F6"},
    {Key::F7, 118, "F7"},        {Key::F8, 119, "F8"},       {Key::F9, 120, "F9"},
    {Key::F10, 121, "F10"},      {Key::F11, 122, "F11"},     {Key::F12, 123, "F12"},
    {Key::ESCAPE, 27, "Esc"},    {Key::MINUS, 189, "-"},     {Key::PLUS, 187, "+"},
    {Key::DELETE, 46, "Del"},    {Key::BACKSPACE, 8, "Backspace"},
    {Key::LBRACKET, 219, "["},   {Key::RBRACKET, 221, "]"},  {Key::BACKSLASH, 220, "\\"},
    {Key::CAPSLOCK, 20, "Caps Lock"},                         {Key::SEMICOLON, 186, ";"},
    {Key::QUOTE, 222, "'"},      {Key::ENTER, 13, "Enter"},  {Key::SHIFT, 16, "Shift"},
    {Key::COMMA, 188, ","},      {Key::PERIOD, 190, "."},    {Key::SLASH, 191, "/"},
    {Key::CONTROL, 17, "Ctrl"},  {Key::ALT, 18, "Alt"},      {Key::SPACE, 32, "Space"},
    {Key::UP, 38, "Up"},         {Key::DOWN, 40, "Down"},    {Key::LEFT, 37, "Left"},
    {Key::RIGHT, 39, "Right"},   {Key::TAB, 9, "Tab"},       {Key::HOME, 36, "Home"},
    {Key::END, 35, "End"},       {Key::PAGEUP, 33, "Page Up"}, {Key::PAGEDOWN, 34, "Page Down"},
}};

}  // namespace vantor
