#pragma once

#include "core/pages/PBase.h"

namespace fw {

/// The controller of a scene that is only there to be photographed: it takes a snapshot once it has loaded.
class Capture : public PBase {
public:
    PageNumber GetPageNum() const override { return PageNumber::None; }

protected:
    void OnFinishLoading() override {
        PBase::OnFinishLoading();
        OnClickTakePhoto();
    }
};

}  // namespace fw
