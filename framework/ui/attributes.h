#pragma once
// Inspector markers for fields that name a sorting layer or a window layer. The editor
// presents such fields as a choice; at run time they mean nothing.
namespace ca::zepho::ui {

struct SortingLayerAttribute {};
struct WindowLayerAttribute {};

}  // namespace ca::zepho::ui
