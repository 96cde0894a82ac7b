#include "vantor/Text.h"

namespace vantor {

std::int32_t Text::inputmaxlength = 0;
std::int32_t Text::input_show = 0;

void Text::init() { inputmaxlength = 40; }
void Text::defaultfont() {}
void Text::display(double, double, const std::string&, std::int32_t) {}
double Text::width(const std::string& text) { return 8.0 * static_cast<double>(text.size()); }
double Text::height(const std::string&) { return 12.0; }
void Text::drawstringinput() {}

}  // namespace vantor
