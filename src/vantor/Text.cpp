#include "vantor/Text.h"

namespace vantor {

void Text::init() {}
void Text::defaultfont() {}
void Text::display(double, double, const std::string&, std::int32_t) {}
double Text::width(const std::string& text) { return 8.0 * static_cast<double>(text.size()); }
double Text::height(const std::string&) { return 12.0; }
void Text::drawstringinput() {}

}  // namespace vantor
