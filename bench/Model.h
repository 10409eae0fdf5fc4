// The processes that are measured, made through public interfaces only.

#pragma once

#include <string>
#include <vector>

#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"

namespace zenthra::bench {

using Activity = ZEMIQPFActivity_var;

/// Ends the program when a result is wrong: the time that it took would mean nothing.
void Require(bool holds, const char* what);

/// A process document, which is closed with this object.
class Model {
 public:
  static constexpr int kOperationsPerStation = 100;

  Model();
  explicit Model(const std::string& path);
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;
  ~Model();

  /// Stations in a row. Operation k of each takes 1 + k mod 9 and follows operations k-1 and k-7.
  void BuildPlant(int activities);
  /// Activities of one unit of time in a row.
  void BuildChain(int activities);
  void BuildChainBackwards(int activities);
  /// The same, joined by the link services, so by product flows too.
  void LinkChain(int activities);
  /// Diamonds in a row, whose very first activity has `item`.
  void BuildDiamonds(int activities, const ZEMBaseUnknown_var& item);

  /// A station with a control input and output, and activities in it that are not linked, the
  /// last of them Last().
  void BuildStation(int activities);
  /// Links, through the link services, every activity of the station before the last to the last.
  void LinkToLast();
  /// Links the station's start node to every activity, or every activity to its stop node.
  void LinkFromStart();
  void LinkToStop();
  /// The station's children of that type.
  ObjectList StationChildren(const ZEMUnicodeString& type) const;

  void Execute();
  /// Makes the very first activity one unit longer, which moves all others.
  void Retime();
  void RemoveChildren();
  /// Closes the document before this object goes.
  void Close();

  ZEMDocument& Document() const { return *_document; }
  const Activity& Root() const { return _root; }
  const Activity& Last() const { return _last; }
  ObjectList Children() const;
  int CountDescendants() const;

  /// Requires the execution to give the time that was worked out while building.
  void CheckCycleTime() const;

 private:
  Activity Add(const Activity& father, double cycleTime);

  ZEMDocument_var _document;
  Activity _root;
  Activity _first;
  Activity _last;
  Activity _station;
  ZEMIQPFDynamicActivity_var _times;
  double _cycleTime = 0;
};

}  // namespace zenthra::bench
