#pragma once

#include <memory>
#include <vector>

#include "robots/goals/RobotBahaviourSequence.h"

namespace game {

class FSMCore;

// Sequences that advance side by side: once a second, one unfinished sequence is drawn and gets one attempt.
class RobotBehaviourCollection {
public:
    using Sequences = std::vector<std::shared_ptr<RobotBahaviourSequence>>;

    // The machine must outlive the collection.
    explicit RobotBehaviourCollection(const FSMCore& machine) : cFSM(machine) {}
    static std::unique_ptr<RobotBehaviourCollection> Create(const FSMCore& machine, const Sequences& seqs);

    // A sequence that is already here is not added again. It is drawn only after the next Begin.
    void AddBehaviourSequence(const std::shared_ptr<RobotBahaviourSequence>& seq);
    void Begin();
    // Stops, and puts every sequence back into the draw as far as it has come.
    void Reset();
    // At most one step a call: the rest of a long frame carries over.
    void Tick(float timeHeap);
    // Null when every sequence is finished.
    RobotBahaviourSequence* RandomSequence() const;
    void onSeqComplete(const RobotBahaviourSequence* seq);

    bool isComplete() const { return running && seqHash.empty(); }
    bool isRunning() const { return running; }
    // The sequence drawn last, or null.
    RobotBahaviourSequence* curSeq() const { return drawn; }

private:
    static constexpr float tickCD = 1;

    Sequences behaviourCollection;
    std::vector<RobotBahaviourSequence*> seqHash;  // those still in the draw
    const FSMCore& cFSM;
    bool running = false;
    RobotBahaviourSequence* drawn = nullptr;
    float tickTimer = 0;
};

}  // namespace game
