/*
 * Turns a page's picture into a texture on first request and keeps it.
 */
#include "vantor/Fontface.h"

namespace vantor {

const platform::Texture* Fontpage::texture() {
  if (!made) made = platform::Texture::frompixels(picture);
  return made ? &made : nullptr;
}

}  // namespace vantor
