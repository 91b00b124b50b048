// Orvex::Texture: stb_image decoding, row flip, GL upload and pixel read-back.
// Depends on Orvex-GL (libepoxy) and stb_image (libstb).
// Decoded pixels are freed with stbi_image_free, buffers handed to
// loadLinearFromMemory (malloc/calloc) with free.
#include "Orvex-Texture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>
#include <memory>

#include <stb/stb_image.h>

#include "Orvex-GL.h"

namespace Orvex {

namespace {

// Images come from a file or a memory buffer, are turned bottom row first, uploaded, and kept in
// memory for pixel reads. decodeAhead() puts a decode on a worker thread and load() collects it
// from a shared map; the worker makes no GL calls, so the upload happens on load()'s thread. While
// loaded is set, both loaders return at once. unload() drops the GL texture but keeps the pixels,
// and the path that reload() needs.
void flipRows(unsigned char* pixels, int width, int height) {
    const size_t rowBytes = size_t(width) * 4;
    // The middle row of an odd height stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int j = 0; j < height / 2; ++j) {
        unsigned char* row = pixels + rowBytes * size_t(j);
        std::swap_ranges(row, row + rowBytes, pixels + rowBytes * size_t(height - 1 - j));
    }
}

// Frees pixels the way they were allocated.
void freePixels(unsigned char* pixels, bool fromMemory) {
    if (fromMemory)
        free(pixels);
    else if (pixels)
        stbi_image_free(pixels);
}

// An image decoded by stb_image, rows flipped for GL.
struct Decoded {
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
    int width = 0, height = 0;
};

Decoded decode(const std::string& path) {
    Decoded image;
    int channels = 0;
    // The 4 asks for RGBA whatever the file holds, so later steps can count four bytes a pixel.
    image.pixels.reset(stbi_load(path.c_str(), &image.width, &image.height, &channels, 4));
    if (image.pixels) flipRows(image.pixels.get(), image.width, image.height);
    return image;
}

// Images being decoded ahead, by path; load() takes its path's out.
std::map<std::string, std::future<Decoded>>& decodingAhead() {
    // No lock guards the map, so decodeAhead() and load() must stay on one thread; the workers run
    // only decode().
    static std::map<std::string, std::future<Decoded>> pending;
    return pending;
}

}  // namespace

void Texture::decodeAhead(const std::string& path) {
    std::future<Decoded>& pending = decodingAhead()[path];
    if (!pending.valid()) pending = std::async(std::launch::async, decode, path);
}

Texture::Texture() {}

Texture::Texture(unsigned texture, unsigned w, unsigned h)
    : texture(texture), apparentWidth(w), apparentHeight(h) {}

Texture::Texture(const std::string& path) { load(path); }

Texture::Texture(const char* path) { load(std::string(path ? path : "")); }

Texture::~Texture() { freePixels(pixels, pixelsFromMemory); }

bool Texture::load(const char* p) { return load(std::string(p ? p : "")); }

bool Texture::load(const std::string& p) {
    if (loaded) return true;
    path = p;
    Decoded image;
    auto ahead = decodingAhead().find(path);
    if (ahead != decodingAhead().end()) {
        // get() waits for an unfinished decode and empties the future, so the entry goes too.
        image = ahead->second.get();
        decodingAhead().erase(ahead);
    } else {
        image = decode(path);
    }
    if (!image.pixels) {
        printf("Error loading file: %s\n", path.c_str());
        return false;
    }
    apparentWidth = unsigned(image.width);
    apparentHeight = unsigned(image.height);
    // Pixels kept through unload() are freed under the flag they came with, so the flag must
    // change after this.
    freePixels(pixels, pixelsFromMemory);
    pixels = image.pixels.release();
    pixelsFromMemory = false;
    imageWidth = image.width;
    imageHeight = image.height;
    upload(GL_NEAREST);
    loaded = true;
    return true;
}

bool Texture::loadLinearFromMemory(unsigned char* buffer, unsigned w, unsigned h) {
    if (loaded) return true;
    loaded = true;
    path.clear();
    imageWidth = int(w);
    imageHeight = int(h);
    apparentWidth = w;
    apparentHeight = h;
    flipRows(buffer, imageWidth, imageHeight);
    // The same buffer may be handed in again; freeing it would leave pixels dangling.
    if (pixels != buffer) freePixels(pixels, pixelsFromMemory);
    pixels = buffer;
    pixelsFromMemory = true;
    upload(GL_LINEAR);
    return true;
}

void Texture::upload(int filter) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, imageWidth, imageHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);
    // Only level 0 is uploaded, and GL's default minifying filter needs mipmaps, so without this
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

bool Texture::pixelIndex(unsigned x, unsigned y, size_t& index) const {
    if (!pixels || x >= unsigned(imageWidth) || y >= unsigned(imageHeight)) return false;
    // Callers count y from the top, storage from the bottom: in a 10 x 4 image, (3, 1) gives 3 + 2
    // * 10 = 23.
    index = size_t(x) + size_t(unsigned(imageHeight) - 1 - y) * size_t(imageWidth);
    return true;
}

unsigned Texture::getRGBPixel(unsigned x, unsigned y) const {
    size_t index = 0;
    if (!pixelIndex(x, y, index)) return 0;
    const unsigned char* p = pixels + index * 4;
    return unsigned(p[0]) | unsigned(p[1]) << 8 | unsigned(p[2]) << 16 | unsigned(p[3]) << 24;
}

unsigned Texture::getBGRPixel(unsigned x, unsigned y) const {
    const unsigned v = getRGBPixel(x, y);
    // Swaps the lowest and third bytes: 0x44332211 becomes 0x44112233.
    return (v & 0xFF00FF00u) | (v & 0xFFu) << 16 | (v >> 16 & 0xFFu);
}

unsigned Texture::get(unsigned x, unsigned y) const { return getBGRPixel(x, y); }

bool Texture::reload() {
    if (loaded) unload();
    return load(std::string(path));
}

void Texture::unload() {
    // A wrapped texture is not marked loaded, so its GL name is left to its owner.
    if (!loaded) return;
    glDeleteTextures(1, &texture);
    loaded = false;
}

void Texture::bind() { glBindTexture(GL_TEXTURE_2D, texture); }

void Texture::setApparentSize(unsigned w, unsigned h) {
    apparentWidth = w;
    apparentHeight = h;
}

}  // namespace Orvex
