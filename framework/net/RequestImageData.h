#pragma once

#include "framework/net/IRequestBinaryData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Texture2D;
}

namespace Zorvex::Tandrel::Net {

// A picture sent as a JPEG or PNG file.
class RequestImageData : public IRequestBinaryData {
public:
    enum class RequestImageDataType { JPEG = 0, PNG = 1 };

    static constexpr int DEFAULT_QUALITY = 100;

    explicit RequestImageData(std::shared_ptr<const Engine::Texture2D> texture);
    // The quality is raised to at least 0 (the encoder takes 1 to 100).
    RequestImageData(std::shared_ptr<const Engine::Texture2D> texture, RequestImageDataType type, int quality);

    RequestImageDataType Type() const { return _type; }
    int Quality() const { return _quality; }
    // The picture's name; empty without a picture.
    std::string Name() const;
    // "image/jpeg" or "image/png"; empty for another type.
    std::string ContentType() const override { return _contentType; }
    // The encoded picture; no bytes without a picture or for another type.
    std::vector<std::uint8_t> ToByteArray() const override;
    // "Image.jpeg" or "Image.png"; empty for another type.
    std::string GetFileName() const;

private:
    std::shared_ptr<const Engine::Texture2D> _texture;
    std::string _contentType;
    RequestImageDataType _type;
    int _quality = DEFAULT_QUALITY;
};

} // namespace Zorvex::Tandrel::Net
