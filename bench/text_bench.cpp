#include <benchmark/benchmark.h>


#include "support/Boot.h"
#include "vantor/Col.h"
#include "vantor/Data.h"
#include "vantor/Gfx.h"
#include "vantor/Text.h"

using vantor::Col;
using vantor::Gfx;
using vantor::Text;

namespace {

const char* const DESCRIPTION[] = {
    "Lets you walk through one wall.", "Place it against a wall and step", "through to the other side.",
    "It folds away again after use.",  "Works on every floor of the",     "tower, but not on the roof.",
};

// The longest text the game shows in one frame: a shop pop-up with its header, the
// offer, a six-line description, the price line and both answers, measured in the
// normal font as the presentation measures them.
void popup() {
  const double mx = Gfx::screenwidthmid;
  Text::set_font("fffhomepagebold");
  Text::align(Text::CENTER);
  Text::display(mx, 40, "PORTABLE DOOR", Col::YELLOW);
  Text::set_font("fffhomepage");
  const std::string offer = "Can I interest you in this portable door?";
  Text::align(Text::LEFT);
  Text::display(mx - static_cast<int>(Text::width(offer) * 0.5), 64, offer, Col::WHITE);
  Text::align(Text::CENTER);
  for (int i = 0; i < 6; ++i) Text::display(mx, 80 + 10 * i, DESCRIPTION[i], Col::WHITE);
  const std::string lead = "It's yours for just ";
  const double x1 = mx - static_cast<int>(static_cast<int>(Text::width(lead + "3 GEMS!")) * 0.5);
  const double x2 = static_cast<int>(Text::width(lead) + x1) + 4;
  Text::align(Text::LEFT);
  Text::display(x1, 148, lead, Col::WHITE);
  Text::set_font("fffhomepagebold");
  Text::display(x2, 148, "3 GEMS!", Col::ORANGE);
  Text::set_font("fffhomepage");
  Text::align(Text::CENTER);
  Text::display(mx, 170, "> Yes please! <", Col::WHITE);
  Text::display(mx, 182, "No thanks", 0x808080);
  Text::align(Text::LEFT);
}

void BM_DrawShopPopup(benchmark::State& state) {
  if (!benchsupport::bootorskip(state)) return;
  for (auto _ : state) {
    Gfx::drawto->bundlelock();
    Gfx::clearscreen(Col::BLACK);
    popup();
    Gfx::drawto->bundleunlock();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawShopPopup)->Unit(benchmark::kMicrosecond);

// Measuring changing texts, as the text boxes do while they break lines.
void BM_MeasureText(benchmark::State& state) {
  if (!benchsupport::bootorskip(state)) return;
  Text::set_font("fffhomepage");
  std::string line;
  for (auto _ : state) {
    line = line.size() > 60 ? "" : line + DESCRIPTION[line.size() % 6][line.size() % 20];
    benchmark::DoNotOptimize(Text::width(line));
  }
}
BENCHMARK(BM_MeasureText);

// A paragraph wrapped at the text boxes' width.
void BM_MeasureWrappedParagraph(benchmark::State& state) {
  if (!benchsupport::bootorskip(state)) return;
  Text::set_font("fffhomepage");
  std::string paragraph;
  for (const char* line : DESCRIPTION) paragraph += std::string(line) + " ";
  Text::wordwrap(240);
  for (auto _ : state) {
    paragraph.back() = paragraph.back() == ' ' ? '.' : ' ';  // a new text every time
    benchmark::DoNotOptimize(Text::height(paragraph));
  }
  Text::wordwrap();
}
BENCHMARK(BM_MeasureWrappedParagraph);

}  // namespace
