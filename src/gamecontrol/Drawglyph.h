#pragma once
// The glyph drawing that every part of the play field's drawing shares.

#include <cstdint>
#include <string>

namespace gamecontrol::drawglyph {

// White glyphs that take the tint, and the same glyphs ready-coloured.
inline const std::string COLOURED = "terminal";
inline const std::string PRECOLOURED = "colorterminal";
// The solid cell of "terminal", and its half-cell filled in the top six rows: drawn
// four pixels down, it is the band behind a wall's south face.
constexpr std::int32_t SOLIDGLYPH = 17;
constexpr std::int32_t HALFGLYPH = 18;

// Glyph n of the tileset at (x, y) tinted col, the tint reset after it.
void glyph(double x, double y, const std::string& tileset, std::int32_t n, std::int32_t col);
// Glyph n of "colorterminal", untinted.
void precoloured(double x, double y, std::int32_t n);
// Black cells over every screen cell (column k, row r counted from the origin cell)
// outside 2 x radius columns and radius rows round cell (x, y).
void blackout(std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t originx, std::int32_t originy);

}  // namespace gamecontrol::drawglyph
