/*
 * Passes the base slider panel its timing: 10 ms steps over 100 ms.
 */
#include "VowxTavik3SlidePanel.h"

namespace {
constexpr int kStepMilliseconds = 10;
constexpr int kSlideMilliseconds = 100;
} // namespace

VowxTavik3SlidePanel::VowxTavik3SlidePanel(wxWindow* parent, wxWindowID id)
    : VowxSliderPanel(parent, id, kStepMilliseconds, kSlideMilliseconds) {}
