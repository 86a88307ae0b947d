#pragma once

#include <map>

/// The score tally of one play.
class ScoreCount
{
  public:
    /// Empties the tally and enters 0 for every character of my chosen set.
    void clear();
    /// Adds points to the pieces of a pomu id.
    void addPomuScore(int pomuId, int points);
    /// Adds points for a pomu id's pieces reaching goal cells.
    void addGoalScore(int pomuId, int points);
    void addOtherScore(int points) { _otherScore += points; }
    void addBoostScore(int points) { _boostScore += points; }
    void setGoalPomuContinuous() { _goalPomuContinuous = true; }
    [[nodiscard]] bool isGoalPomuContinuous() const { return _goalPomuContinuous; }
    /// Set from the stage result reply: the result dialog opens the score report by itself, then clears it.
    void setScoreReportFlag(bool flag) { _scoreReportFlag = flag; }
    [[nodiscard]] bool getScoreReportFlag() const { return _scoreReportFlag; }
    /// Points of a pomu id's pieces; 0 when absent.
    [[nodiscard]] int getPomuScore(int pomuId) const;
    [[nodiscard]] bool hasPomuScore(int pomuId) const { return _pomuScores.count(pomuId) != 0; }
    /// Points by pomu id, ascending id.
    [[nodiscard]] const std::map<int, int>& getPomuScoreMap() const { return _pomuScores; }
    [[nodiscard]] int getOtherScore() const { return _otherScore; }
    [[nodiscard]] int getBoostScore() const { return _boostScore; }
    /// Sum of the goal scores (points).
    [[nodiscard]] int getGoalScore() const;
    /// Sum of every entry (points).
    [[nodiscard]] int getTotalScore() const;
    /// The pomu id with the highest goal score (the largest id on ties); 0 when none.
    [[nodiscard]] int getGoalPomuId() const;

  private:
    std::map<int, int> _pomuScores;
    int _otherScore = 0;
    int _boostScore = 0;
    std::map<int, int> _goalScores;
    bool _goalPomuContinuous = false;
    bool _scoreReportFlag = false;
};
