// A process to link activities in, and the questions that the tests of flows ask about it.

#pragma once

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "flows/ZEMQPFLinkServices.h"
#include "foundation/ZEMQPFActivityNotification.h"
#include "foundation/ZEMQPFErrors.h"
#include "foundation/interfaces/ZEMIQPFActivityModificationEvents.h"
#include "platform/documents/ZEMSession.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFControlFlow.h"
#include "platform/process_interfaces/ZEMIQPFControlIO.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/process_interfaces/ZEMIQPFProductFlow.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "tests/support/Notifications.h"
#include "tests/support/Session.h"

namespace zenthra::test {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using Node = ZEMIQPFFlowMgt_var;
using Links = ZEMQPFLinkServices;
using Texts = std::vector<std::string>;

class FlowsTest : public testing::Test {
 protected:
  // The document is a member with an initializer, so it exists before this body asks it for a
  // process.
  FlowsTest() {
    p = NewProcess();
    ZEMIQPFAbstractActivity_var(p)->SetLabel("P");
    a = Add("A");
    b = Add("B");
    c = Add("C");
  }

  Node NewProcess() const {
    return ZEMIQPFProcessContainer_var(document->GetRootContainer())->CreateProcess("");
  }

  // Junctions and border nodes are made the same way by passing another type.
  static Node AddUnder(const Node& father, const char* label,
                       const char* type = "PhysicalActivity") {
    const auto child = ZEMIQPFChildManagement_var(father)->CreateChild(type);
    child->SetLabel(label);
    return child;
  }
  Node Add(const char* label, const char* type = "PhysicalActivity") const {
    return AddUnder(p, label, type);
  }

  static ObjectList Children(const Node& father, const char* type) {
    return Take(ZEMIQPFChildManagement_var(father)->GetChildren(type));
  }
  // Gives the first child of that type, or an empty handle if there is none, which tests use to
  // show that a node is gone.
  static Node Child(const Node& father, const char* type) {
    return Children(father, type).FirstOrEmpty();
  }

  static void Link(std::initializer_list<std::pair<Node, Node>> links) {
    // S_FALSE, the answer for a pair that is already linked, counts as a failure here too. A
    // failed assertion leaves this helper, not the calling test, which goes on with the remaining
    // links missing.
    for (const auto& [from, to] : links) ASSERT_EQ(Links::Link(from, to), S_OK);
  }

  // Lists count from 1, so this is the first input. The node must have one already, for nothing is
  // created here.
  static ZEMIQPFProductIO_var Input(const Node& node) { return node->GetProductInputs({})[1]; }
  static ZEMIQPFProductIO_var Output(const Node& node) { return node->GetProductOutputs({})[1]; }
  // Follows the first control output. For a node with several branches this is the flow that was
  // linked first, as with K in K>C and K>D.
  static ZEMIQPFControlFlow_var FlowFrom(const Node& node) {
    return ZEMIQPFControlIO_var(node->GetControlOutputs()[1])->GetControlFlow();
  }

  /// The label of a physical activity or a junction; the type of a node at a border.
  static std::string Name(const ZEMIQPFAbstractActivity_var& activity) {
    if (!activity) return "";
    // Border nodes such as feeders and deliveries refer to a connector through this attribute.
    // Using their type gives stable texts such as "Feeder=A", whatever their label is.
    const bool isAtBorder = FeatureOf(activity).HasAttribute(Attribute("AssociatedConnector"));
    return (isAtBorder ? activity->GetType() : activity->GetLabel()).str();
  }
  static Texts Names(const ObjectList& activities) {
    Texts names;
    for (const auto& activity : activities) names.push_back(Name(activity));
    return names;
  }

  /// "A>B" for a control flow, "A=B" for a product flow.
  static Texts Shown(const ObjectList& flows) {
    Texts texts;
    for (const auto& flow : flows) {
      // Converting to a handle of another interface gives an empty handle if the object lacks it,
      // so the two conditions sort the flows by kind. An object that is neither adds no text,
      // which means the result can be shorter than the list.
      if (const ZEMIQPFControlFlow_var control = flow) {
        texts.push_back(Name(control->GetControlOutput()->GetActivity()) + ">" +
                        Name(control->GetControlInput()->GetActivity()));
      } else if (const ZEMIQPFProductFlow_var product = flow) {
        texts.push_back(Name(product->GetProductOutput()->GetActivity()) + "=" +
                        Name(product->GetProductInput()->GetActivity()));
      }
    }
    return texts;
  }
  // Reads the list stored on the holder itself. A flow held by a child activity does not appear,
  // so tests ask for the flows inside a sub-process separately.
  static ObjectList ControlFlows(const Node& holder) {
    return FeatureOf(holder).GetListOfObjects(Attribute("CFSons"));
  }
  static ObjectList ProductFlows(const Node& holder) {
    return FeatureOf(holder).GetListOfObjects(Attribute("PFSons"));
  }

  /// The key of an error, then its parameters.
  static Texts Described(const ZEMError_var& error) {
    // No error gives an empty list, which differs from an error without parameters: that one still
    // gives its key.
    if (!error) return {};
    Texts texts{error->GetMsgId()};
    for (const auto& parameter : error->GetNLSRequestParams()) texts.push_back(parameter.str());
    return texts;
  }
  // Turns a failed result into the error recorded for it, for example "CFERR_0001", "A", "C".
  static Texts Refusal(HRESULT result) { return Described(ZEMGetLastError(result)); }
  template <class Action>
  static Texts Thrown(Action action) {
    // An empty result means that nothing was thrown. Exceptions of another type are not caught and
    // reach the test.
    try {
      action();
    } catch (const ErrorPtr<ZEMQPFInputError>& error) {
      return Described(error.get());
    }
    return {};
  }

  /// What the process announces during an action: "kind father", or "kind/extended father".
  template <class Action>
  Texts Announced(Action action) const {
    return Announced(p, action);
  }
  /// The same for the process of that root.
  template <class Action>
  static Texts Announced(const Node& root, Action action) {
    Texts texts;
    // The callback writes into the local list by reference, so it has to be removed before the
    // list goes out of scope. Only what is sent between the two calls is recorded, in the order of
    // arrival.
    const ZEMCallback callback = Listen(root, [&](const ZEMQPFActivityNotification& notification) {
      texts.push_back(KindOf(notification) + " " + Name(notification.GetFather()));
    });
    action();
    StopListening(root, callback);
    return texts;
  }

  // Declared before the nodes, so it is created first and released after them.
  ZEMDocument_var document = NewDocument();
  Node p, a, b, c;
};

}  // namespace zenthra::test
