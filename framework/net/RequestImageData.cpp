/*
 * Encodes a texture into upload bytes as JPEG or PNG. The constructor fixes the format and derives
 * the MIME type from it, so the content type, the file name and the encoder picked in ToByteArray
 * all follow one choice. Each ToByteArray call encodes the texture anew.
 */
#include "framework/net/RequestImageData.h"

#include "engine/image/Texture2D.h"
#include "framework/net/MimeTypes.h"

#include <algorithm>
#include <utility>

namespace Zorvex::Tandrel::Net {

namespace {

std::string ContentTypeOf(RequestImageData::RequestImageDataType type) {
    switch (type) {
    case RequestImageData::RequestImageDataType::JPEG: return MimeTypes::IMAGE_JPEG;
    case RequestImageData::RequestImageDataType::PNG: return MimeTypes::IMAGE_PNG;
    }
    // Reached by a value outside the enumerators, such as one cast from 2.
    return {};
}

} // namespace

RequestImageData::RequestImageData(std::shared_ptr<const Engine::Texture2D> texture)
    : RequestImageData(std::move(texture), RequestImageDataType::PNG, DEFAULT_QUALITY) {}

// The content type is derived from the parameter, because _contentType is declared, and so
// initialized, before _type. A quality of -5 is stored as 0.
RequestImageData::RequestImageData(std::shared_ptr<const Engine::Texture2D> texture, RequestImageDataType type, int quality)
    : _texture(std::move(texture)), _contentType(ContentTypeOf(type)), _type(type), _quality(std::max(quality, 0)) {}

std::string RequestImageData::Name() const { return _texture ? _texture->Name() : std::string(); }

std::vector<std::uint8_t> RequestImageData::ToByteArray() const {
    if (!_texture) return {};
    switch (_type) {
    case RequestImageDataType::JPEG: return _texture->EncodeToJPG(_quality);
    // PNG is lossless, so the stored quality plays no part here.
    case RequestImageDataType::PNG: return _texture->EncodeToPNG();
    }
    return {};
}

std::string RequestImageData::GetFileName() const {
    switch (_type) {
    case RequestImageDataType::JPEG: return "Image.jpeg";
    case RequestImageDataType::PNG: return "Image.png";
    }
    return {};
}

} // namespace Zorvex::Tandrel::Net
