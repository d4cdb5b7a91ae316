#pragma once

// What the document tells its views. A view implements the events it acts
// on beside its platform base; the document finds them among its views by
// this interface alone, so it never knows a view's class.
//
// Events that one view shows for the whole document go to the views in
// their order until one takes it (returns true); the others go to every view.
// The hint of the document's update of its views after a live sample was
// stored: only the views that show live values act on it.
inline constexpr long kLiveHint = 1;

class ViewEvents {
public:
    // A live sample was stored: the map view draws its sensor overlay.
    virtual bool OnLiveSampleStored() { return false; }
    // The next recorded sample is due on the live graph (online only).
    virtual bool OnLiveGraphSample() { return false; }
    // Sample n is shown: the channel list shows its value texts.
    virtual bool OnSampleShown(int /*sample*/) { return false; }
    // A recording starts again from the first sample.
    virtual void OnRecordingStarted() {}
    // The recording was paused.
    virtual void OnRecordingPaused() {}
    // The idle-air values were read from the unit again (the live timers'
    // reads while the idle air view is open).
    virtual void OnIdleAirValuesRead() {}

protected:
    ~ViewEvents() = default;
};
