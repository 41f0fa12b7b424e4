// The image loader's code: the desktop links it from Debian's libstb, the browser build compiles it here from
// the same header.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
