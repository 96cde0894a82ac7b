// The one place stb's readers are compiled, on every platform: the outline font reader
// here; the web's picture and sound decoders in its own folder.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
