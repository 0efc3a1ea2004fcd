/*
 * Spreads a stage's attempts at random over its unfinished sequences. Begin fills seqHash with raw
 * pointers to the sequences that behaviourCollection keeps alive. Tick draws one of them, lets it
 * try, and takes it out once it is complete.
 */
#include "robots/goals/RobotBehaviourCollection.h"

#include <algorithm>

#include "robots/machine/FSMCore.h"
#include "robots/machine/RobotState.h"

namespace game {

std::unique_ptr<RobotBehaviourCollection> RobotBehaviourCollection::Create(const FSMCore& machine,
                                                                           const Sequences& seqs) {
    auto collection = std::make_unique<RobotBehaviourCollection>(machine);
    for (const auto& seq : seqs) collection->AddBehaviourSequence(seq);
    return collection;
}

void RobotBehaviourCollection::AddBehaviourSequence(const std::shared_ptr<RobotBahaviourSequence>& seq) {
    if (std::ranges::find(behaviourCollection, seq) == behaviourCollection.end()) behaviourCollection.push_back(seq);
}

void RobotBehaviourCollection::Begin() {
    Reset();
    running = true;
}

void RobotBehaviourCollection::Reset() {
    running = false;
    seqHash.clear();
    for (const auto& seq : behaviourCollection) seqHash.push_back(seq.get());
}

void RobotBehaviourCollection::Tick(float timeHeap) {
    tickTimer += timeHeap;
    if (tickTimer < tickCD) return;
    // Subtracting keeps the remainder: a timer at 0.9 and a frame of 0.3 make 1.2, so 0.2 counts
    // towards the next step.
    tickTimer -= tickCD;
    if (!running || seqHash.empty()) return;

    drawn = RandomSequence();
    drawn->DoSequence(dynamic_cast<RobotState*>(cFSM.CurState()));
    // Also removes a sequence that was empty or finished when Begin ran: it costs one draw and
    // does nothing.
    if (drawn->isComplete()) onSeqComplete(drawn);
}

RobotBahaviourSequence* RobotBehaviourCollection::RandomSequence() const {
    if (seqHash.empty()) return nullptr;
    return seqHash[Random::Range(0, static_cast<int>(seqHash.size()))];
}

void RobotBehaviourCollection::onSeqComplete(const RobotBahaviourSequence* seq) {
    std::erase(seqHash, seq);
}

}  // namespace game
