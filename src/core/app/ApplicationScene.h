#pragma once

#include "core/app/BaseApplication.h"

namespace fw {

class Texture;

/// The boot scene's component: it shows the logo and then loads the hub. The scene holds the active nodes
/// "game" (the logo) and "game_" (its reflection), each with a TextureWidget and the scale it grows from.
class ApplicationScene : public BaseApplication {
public:
    /// Real seconds.
    static constexpr float SPLASH_WAIT_TIME = 3;

    /// Gives the node named `icon` the logo at its size in pixels and grows it; a `dir` of -1 mirrors it.
    void ShowGame(std::string_view icon, int dir);
    static void LoadFirstScene();
    /// From the system, also as a message of this name.
    static void SaveImageToPhotosAlbumCallBack(const std::string& msg);

    void OnMoreGameEvent(MoreGameEvent e) override;
    void HandleMessage(const Message& message) override;

    /// Only the one of the game's language is needed. Both are let go with the boot scene.
    Ref<Texture> textureLogoEn;
    Ref<Texture> textureLogoCn;

protected:
    void OnApplicationStart() override;
};

}  // namespace fw
