#pragma once

#include <string>

namespace fw {

class Texture;

/// The system's way of passing a picture on to other people. The outcome arrives later, as a message to the
/// node of whoever asked.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Share(const std::string& text, const Texture* picture) = 0;
};

}  // namespace fw
