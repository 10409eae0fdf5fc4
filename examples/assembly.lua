-- Plans the assembly of a pump, saves the plan, opens it again and prints its tree.
--
--   zenthra examples/assembly.lua [FILE]
--
-- Without a file, the plan goes to build/pump.ZEMProcess, in the folder above that of the script.

local path = arg[1] or arg[0]:match("^(.-)[^/]*$") .. "../build/pump.ZEMProcess"

-- Gives `father` one activity for each step, each following the one before.
local function AddSteps(father, steps)
  local previous
  for _, step in ipairs(steps) do
    local activity = father:CreateChild("PhysicalActivity")
    activity.Name = step.name
    if step.time then activity.CycleTime = step.time end
    if step.part then activity.Items:Add(step.part) end
    if step.tool then activity.Resources:Add(step.tool) end
    AddSteps(activity, step.steps or {})
    if previous then previous:CreateLink(activity) end
    previous = activity
  end
end

local function Plan(document)
  local parts = document:GetItem("Item").Products
  local tools = document:GetItem("Resource").Products
  local press, wrench = tools:AddNewProduct("Press"), tools:AddNewProduct("Wrench")

  AddSteps(document:GetItem("Process"), {
    { name = "Clamp the housing", time = 10, part = parts:AddNewProduct("Housing") },
    { name = "Fit the rotor", steps = {
      { name = "Press in the bearing", time = 15, part = parts:AddNewProduct("Bearing"), tool = press },
      { name = "Insert the shaft", time = 8, part = parts:AddNewProduct("Shaft") },
    } },
    { name = "Bolt on the cover", time = 20, part = parts:AddNewProduct("Cover"), tool = wrench },
  })
end

local function PrintTree(activity, indent)
  local details = {}
  local isLeaf = activity.ChildrenActivities.Count == 0
  if isLeaf then details[1] = ("%g s"):format(activity.CycleTime) end
  for item in activity.Items:Each() do details[#details + 1] = item.Name end
  for tool in activity.Resources:Each() do details[#details + 1] = "with " .. tool.Name end
  print(indent .. activity.Name .. (isLeaf and ": " .. table.concat(details, ", ") or ""))
  for child in activity.ChildrenActivities:Each() do PrintTree(child, indent .. "  ") end
end

local document = Application.Documents:Add("ZEMProcess")
Plan(document)
document:SaveAs(path)
document:Close()

PrintTree(Application.Documents:Open(path):GetItem("Process"), "")
