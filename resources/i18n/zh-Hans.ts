<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>保险库正在使用中。请关闭其他正在运行的 Kestravond Password，然后重试。</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>保险库已锁定。</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>未通过验证，因此没有打开任何内容。</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>这台电脑没有可用于验证你身份的指纹或登录密码，因此保险库保持锁定。</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>无法读取已保存的保险库。保险库未被改动，并保持锁定。</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>该登录信息已不存在。</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>请输入此登录信息所属的网站或应用。</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>请输入密码。</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>某个字段过长。</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>网站、用户名和电子邮件地址不能包含换行符。</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>备注过长。</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>已同步 1 条登录信息。</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>已同步 1 条登录信息。另有 %lld 条仅保留在这台电脑上（应用名称或无账户信息）。</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>已同步 %lld 条登录信息。</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>已同步 %1$lld 条登录信息。另有 %2$lld 条仅保留在这台电脑上（应用名称或无账户信息）。</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>已断开连接。你的本地登录信息和加密副本仍可使用。</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>恢复密钥已复制，将保留 45 秒。</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>此文件夹不可用。请在文件管理器中重新连接，或选择“更改文件夹”。</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>无法完成同步。请检查网络连接或文件夹，然后重试。</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>部分项目仍需升级密钥环保护。下次解锁时，Kestravond Password 将再次尝试。</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>你的保险库已更改。请再次同步以包含最新的编辑。</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>两条已同步的登录信息具有相同的 ID。未做任何更改。</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>这是另一个同步的保险库。请检查账户或所选文件夹。</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>请输入来自其他设备的 44 位恢复密钥，或为新保险库创建密钥。</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>此保险库包含无法读取或重复的记录。未导入任何内容。</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>此密钥无法打开同步的保险库。请检查你的恢复密钥。同步副本保持不变。</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>此保险库超出了 4 MB 的同步上限。</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>另一台设备更新了保险库。点击“立即同步”以合并最新副本。</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>之前同步的保险库已丢失。请恢复该文件，或重新连接到正确的位置。</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>你的同步文件夹中有此保险库的冲突副本。请在文件管理器中保留所需的副本并移除另一个，然后再同步。</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>你的同步客户端尚未将保险库下载到这台电脑。请等待文件下载完成，然后再次尝试“立即同步”。</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>账户未接受此设备令牌。请在你的 Kestravond 账户中获取新令牌。</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>同步服务无法完成请求。请在服务器可用时重试。</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>检查耗时过长，已停止。未获得任何结果。</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>无法连接 Have I Been Pwned。未获得任何结果。</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned 当前繁忙。未获得任何结果。请一分钟后重试。</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned 返回了错误。未获得任何结果。</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>无法读取响应，因此没有结果。</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>解锁你的密码保险库</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>显示已保存的密码</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>更改已保存的登录信息</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>删除已保存的登录信息</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>将登录信息导入你的保险库</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>管理密码同步</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>同步你保存的登录信息</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>使用文件夹</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>同步文件夹</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond 账户</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>密码已复制。将在 60 秒后从剪贴板中清除。</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>用户名已复制。</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>电子邮件地址已复制。</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>无法复制。请重试。</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>操作未成功。未做任何更改。</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>操作未成功。未保存任何内容。</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>登录信息已保存。</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>登录信息已更新。</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>登录信息已删除。</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>该文件中未找到登录信息。</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>已导入的登录信息：%d 条</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>已导入的登录信息：%d 条。其一次性验证码已保留给 Kestravond® Authenticator。</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>无法执行检查。</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>请输入中继地址，例如 https://relay.example.com。</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>这不是网址。请尝试 https://relay.example.com。</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>请使用 HTTPS。只有这台电脑上的 localhost 才接受普通 HTTP。</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>请勿包含用户名或密码。登录仍在浏览器中进行。</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>只需输入地址本身，不要包含路径、查询或片段。</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>打开 Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>锁定保险库</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>打开审批收件箱</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>退出 Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>保险库已解锁</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>保险库已锁定</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>搜索登录信息</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>复制密码</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>导入登录信息…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>你的密码目前存放在哪里？</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>已安装</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>未安装</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>其他应用</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>直接导入</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>通过文件导入</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password 会读取这台电脑上 %@ 中保存的登录信息。</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>你的密钥环可能会先要求你解锁。</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>打开 %@。</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>选择 %@。</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>将文件保存到桌面。</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>回到这里并选择该文件。</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>从其他应用中将密码导出为 CSV 文件。</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>完成后请删除该文件。任何打开它的人都能读取你的密码。</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>从 %@ 导入</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>选择文件…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>在 %@ 中未找到已保存的登录信息。</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>未获得许可，因此未导入任何内容。</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>无法读取 %@ 中保存的登录信息。请改用文件导入。</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>同步密码</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>同步方式</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>包含用户名或电子邮件地址的网站登录信息可以同步。其他登录信息将保留在这台电脑上。</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>在 Kestravond Quorlen 中管理设备</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>来自 Kestravond Quorlen 的设备令牌</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>请在每台设备上选择同一个同步文件夹，并确保同步客户端使其保持同步。若选择本地文件夹，加密文件将保留在这台电脑上。</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>选择文件夹…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>恢复密钥</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>请使用来自其他设备的密钥，或为首次同步创建密钥。请保留一份副本。连接时会重新开始合并，可能会恢复在其他设备上删除的登录信息。</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>创建恢复密钥</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>隐藏密钥</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>显示密钥</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>复制密钥</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>取消更改</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>更改设备令牌…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>更改文件夹…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>断开连接…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>立即同步</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>正在同步…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>要重新开始合并吗？</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>重新合并</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>此连接包含不同或未经验证的保险库。在一台设备上删除的登录信息可能会从另一台设备恢复。</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>要断开这台电脑的连接吗？</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>断开连接</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>这会从这台电脑上移除已保存的连接和恢复密钥。请保留密钥副本以便重新连接。</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>已复制</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>隐藏密码</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>显示密码</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>估计强度</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>非常弱</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>弱</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>一般</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>强</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>非常强</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>未评级</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>检查已知泄露</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>在 Have I Been Pwned 中检查此密码。只有其哈希值的前五个字符会离开你的电脑。</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>正在通过 Have I Been Pwned 检查…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>此密码在已知泄露中出现过 1 次。请设置新密码，并在所有使用它的地方进行更改。</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>此密码在已知泄露中出现过 %lld 次。请设置新密码，并在所有使用它的地方进行更改。</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>在已知泄露中未找到匹配项，但仍可能通过其他途径泄露。</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>保险库即将锁定。继续编辑可使其保持打开。</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>继续编辑</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>添加登录信息</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>编辑登录信息</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>网站</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>用户名</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>电子邮件地址</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>生成密码</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>更多选项</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>图标</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>备注</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>选择图片…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>移除图片</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>无法使用该图片。</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>闲置 5 分钟后保险库将锁定。未保存的编辑将会丢失。</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>锁定</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>外观</translation>
        </message>
        <message>
            <source>System</source>
            <translation>系统</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>浅色</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>深色</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>音效</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>中继 URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>使用本地中继</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>搜索</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>清除搜索</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>同步</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>无匹配项</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>无账户信息</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>选择登录信息</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>在左侧选择登录信息即可查看或复制。</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>你的保险库是空的</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>还没有需要守护的东西。添加一条登录信息，让这扇门派上用场。</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>密码已隐藏</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>一次性验证码</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>已保留给 Kestravond® Authenticator。</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>获取 Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>复制用户名</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>复制电子邮件地址</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>编辑…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>删除…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>检查已保存的密码</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>要删除此登录信息吗？</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>它将从这台电脑的保险库中移除，且无法恢复。</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>解锁…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>请使用指纹或登录密码验证以打开。</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>请使用登录密码验证以打开。</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>继续</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>此安装中缺少用于验证你身份的辅助程序，因此保险库仍保持锁定。请重新安装 Kestravond Password 以解决此问题。</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>无法读取设置，因此正在使用默认设置，网站图标在 Kestravond Password 再次启动前保持关闭。损坏的文件已重命名为 %@。</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>无法读取设置，因此正在使用默认设置，网站图标在 Kestravond Password 再次启动前保持关闭。设置文件保持原样。</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>无法读取网站图标设置，因此网站图标在 Kestravond Password 再次启动前保持关闭。</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>密钥环已锁定。请将其解锁后重试。未做任何更改。</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>密钥环中缺少保险库项目。未做任何更改。</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>在此期间，另一个程序更改了密钥环中的保险库。未做任何更改。</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>没有可用的密钥环服务。请启动一个后重试。未做任何更改。</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>密钥环未及时响应。请稍后重试。未做任何更改。</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>磁盘已满，密钥环无法保存。未做任何更改。</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>密钥环无法完成请求。请稍后重试。未做任何更改。</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>密钥环拒绝了请求。未做任何更改。</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password 想要%@。</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>复制已保存的密码</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>编辑已保存的登录信息</translation>
        </message>
    </context>
    <context>
        <name>Shell</name>
        <message>
            <source>Kestravond Password</source>
            <translation>Kestravond Password</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>File</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>添加登录信息</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>导入登录信息…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>撤销</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>重做</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>剪切</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>粘贴</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>窗口</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>无法打开审批收件箱</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>没有浏览器能打开 %@。请检查中继 URL 和默认浏览器。</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>无法读取该文件。</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>该文件过大或嵌套过深，无法读取，因此未导入任何内容。</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>搜索语言</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>使用设备语言</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>没有匹配的语言</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>你的密码保险库</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>在这里保存你的网站登录信息。需要时，通过你的设备验证即可打开保险库。</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>每次登录都由你批准</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>当助手请求登录时，请先查看网站、账户和任务，再做决定。</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>保存第一条登录信息</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>打开保险库并选择“添加登录信息”。保存时可以输入密码，也可以生成一个。</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>欢迎回来</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>第 %1$@ 步，共 %2$@ 步</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>继续</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>打开保险库</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>打开保险库大门</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>跳过介绍</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>静音</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>开启声音</translation>
        </message>
    </context>
</TS>
