-- An identifier script: numbers the activities of each father in tens, as in OP10, OP20, OP20.10.
-- It is put to use with
--
--   Application.SettingControllers:Item("ZEMQPFLibTabSettingCtrl"):SetProcessIDScript(path)
--
-- Every call runs in a new interpreter, so all that the script knows it reads from the plan.

local function NextIdentifier(activity)
  local father = activity.Parent
  local prefix = father.ProcessID:match("^OP") and father.ProcessID .. "." or "OP"
  local highest = 0
  for sibling in father.ChildrenActivities:Each() do
    if sibling ~= activity then
      highest = math.max(highest, tonumber(sibling.ProcessID:match("(%d+)$")) or 0)
    end
  end
  return prefix .. (highest // 10 + 1) * 10
end

OnActivityCreate = NextIdentifier
OnActivityMove = NextIdentifier
