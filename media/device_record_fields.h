/*
 * Hands the fields of each device struct to a visitor as pairs of name and reference, in the order
 * they are declared. DeviceRecord's list passes its nested structs on whole, so a visitor has to
 * call VisitFields again on them to get down to a single handle or integer. After each list a
 * compile-time check stops the build when a field is missing from it, so a struct and its list
 * have to change together.
 */
#pragma once
// The field lists of the device record (media/device_record.h) and its parts.
// Handles are listed like the rest but hold nothing to read; the integers are
// what the headless runner can print. The state checksum never walks this
// record.
#include "fighters/field_visit.h"
#include "media/device_record.h"
#include "platform/rect_fields.h"

namespace zuvo {

template <RecordOf<DisplayState> D, class V>
constexpr void VisitFields(D& d, V& v) {
    v("directDraw", d.directDraw);
    v("primary", d.primary);
    v("backBuffer", d.backBuffer);
    v("clipper", d.clipper);
    v("ready", d.ready);
    v("whitePixel", d.whitePixel);
}
static_assert(FieldsAllListed<DisplayState>(),
              "DisplayState has a field its VisitFields in media/device_record_fields.h leaves out");

template <RecordOf<GdiObjects> G, class V>
constexpr void VisitFields(G& g, V& v) {
    v("dc", g.dc);
    v("textRect", g.textRect);
    // The pens go over as one array, so a new row in kHudPens needs no new line here.
    v("pens", g.pens);
    v("HudFont", g.HudFont);
}
static_assert(FieldsAllListed<GdiObjects>(),
              "GdiObjects has a field its VisitFields in media/device_record_fields.h leaves out");

template <RecordOf<SoundState> S, class V>
constexpr void VisitFields(S& s, V& v) {
    v("ready", s.ready);
    v("device", s.device);
    v("primary", s.primary);
}
static_assert(FieldsAllListed<SoundState>(),
              "SoundState has a field its VisitFields in media/device_record_fields.h leaves out");

template <RecordOf<MusicSegmentSlot> S, class V>
constexpr void VisitFields(S& s, V& v) {
    v("segment", s.segment);
    v("length", s.length);
}
static_assert(FieldsAllListed<MusicSegmentSlot>(),
              "MusicSegmentSlot has a field its VisitFields in media/device_record_fields.h leaves out");

template <RecordOf<MusicState> M, class V>
constexpr void VisitFields(M& m, V& v) {
    v("performance", m.performance);
    v("loader", m.loader);
    // The four slots go over as one array; a visitor reaches a segment or its length through the
    // MusicSegmentSlot list above.
    v("slots", m.slots);
}
static_assert(FieldsAllListed<MusicState>(),
              "MusicState has a field its VisitFields in media/device_record_fields.h leaves out");

template <RecordOf<DeviceRecord> D, class V>
constexpr void VisitFields(D& d, V& v) {
    v("display", d.display);
    v("surfaces", d.surfaces);
    v("spriteCells", d.spriteCells);
    v("cutInCells", d.cutInCells);
    v("gdi", d.gdi);
    v("sound", d.sound);
    v("soundBuffers", d.soundBuffers);
    v("music", d.music);
    // Visited at the top level, so its name needs no prefix, while ready occurs in both display
    // and sound and is told apart only by its path.
    v("musicTrack", d.musicTrack);
}
static_assert(FieldsAllListed<DeviceRecord>(),
              "DeviceRecord has a field its VisitFields in media/device_record_fields.h leaves out");

}  // namespace zuvo
