// Names that several screens share: the nodes that dialogs look up in the running scene.
#pragma once

inline constexpr const char* kUIButtonLayerName = "kUIButtonLayerName";
inline constexpr const char* CoinLayerCommonName = "CoinLayerCommonName";

