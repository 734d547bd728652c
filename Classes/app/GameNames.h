// Names that several screens share: the nodes that dialogs look up in the running scene, and the map's music.
#pragma once

inline constexpr const char* kUIButtonLayerName = "kUIButtonLayerName";
inline constexpr const char* CoinLayerCommonName = "CoinLayerCommonName";

// The map's button bar, among the children of its interface layer.
inline constexpr int kMapButtonBarTag = 100;
inline constexpr const char* kMapMusic = "sound/bg/Happy Guitars.mp3";
