// What control and product connectors have in common.

#pragma once

#include "foundation/Connectors.h"
#include "platform/features/ZEMSpecObjectExt.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"

namespace zenthra {

class ConnectorExt : public ZEMSpecObjectExt {
 public:
  ZEMIQPFAbstractActivity_var GetActivity() { return Feature().Father(); }

  /// Takes along the node that stands for it inside its activity, and its flows.
  void remove(int closing) override;

 protected:
  /// An output and an input, each a live feature. Both are null when two connectors are no such
  /// pair.
  struct Ends {
    ZEMSpecObject_var output;
    ZEMSpecObject_var input;

    explicit operator bool() const { return static_cast<bool>(input); }
  };

  ConnectorExt(const Side& inputs, const Side& outputs) : _inputs(inputs), _outputs(outputs) {}

  const Side& OwnSide() const { return IsKindOf(this, _inputs.type) ? _inputs : _outputs; }
  Ends EndsWith(ObjectRef other) const { return EndsOf(Feature(), other, _inputs, _outputs); }
  /// The same for the connector of such a face, which needs no face for it.
  static Ends EndsOf(ZEMSpecObject& connector, ObjectRef other, const Side& inputs,
                     const Side& outputs);
  ObjectList Flows() const { return FlowsAt(this, OwnSide()); }
  /// One for each flow; empty where its other end is unset.
  ObjectList LinkedConnectors() const;

  /// A flow of that type between the ends, in a list of `holder` when that has such a list.
  ZEMSpecObject_var NewFlow(std::string_view type, const Ends& ends, ObjectRef holder,
                            Attribute list) const {
    return NewFlow(type, ends, holder, list, _inputs, _outputs);
  }
  static ZEMSpecObject_var NewFlow(std::string_view type, const Ends& ends, ObjectRef holder,
                                   Attribute list, const Side& inputs, const Side& outputs);

  /// The process of the connector's activity, when that is a physical one.
  ZEMSpecObject* ProcessOfActivity() const;

 private:
  const Side& _inputs;
  const Side& _outputs;
};

}  // namespace zenthra
