// The one translation unit that compiles the stb image reader and writer. Only the two formats the
// game ships or produces are built in, which keeps the decoder surface small for untrusted files.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
