<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Kho đang bận. Hãy đóng các phiên bản Kestravond Password khác đang chạy rồi thử lại.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Kho đang bị khóa.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Bạn chưa được xác minh nên không có gì được mở.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Máy tính này không có vân tay hoặc mật khẩu đăng nhập để xác minh bạn, nên kho vẫn bị khóa.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Không thể đọc kho đã lưu. Kho được giữ nguyên và vẫn bị khóa.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Mục đăng nhập đó không còn tồn tại.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Nhập trang web hoặc ứng dụng dùng mục đăng nhập này.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Nhập mật khẩu.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Một trong các trường quá dài.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Trang web, tên người dùng và địa chỉ email không được chứa dấu xuống dòng.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Ghi chú quá dài.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>Đã đồng bộ 1 mục đăng nhập.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>Đã đồng bộ 1 mục đăng nhập. Giữ %lld mục chỉ trên máy tính này (tên ứng dụng hoặc không có thông tin tài khoản).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>Đã đồng bộ %lld mục đăng nhập.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>Đã đồng bộ %1$lld mục đăng nhập. Giữ %2$lld mục chỉ trên máy tính này (tên ứng dụng hoặc không có thông tin tài khoản).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Đã ngắt kết nối. Các mục đăng nhập cục bộ và bản sao đã mã hóa vẫn dùng được.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Đã sao chép mã khôi phục trong 45 giây.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Thư mục này không khả dụng. Hãy kết nối lại trong trình quản lý tệp hoặc chọn “Đổi thư mục”.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Không thể hoàn tất đồng bộ. Hãy kiểm tra kết nối hoặc thư mục rồi thử lại.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Một số mục vẫn cần nâng cấp bảo vệ bằng chùm khóa. Kestravond Password sẽ thử lại vào lần mở khóa tới.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Kho của bạn đã thay đổi. Hãy đồng bộ lại để đưa vào các chỉnh sửa mới nhất.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Hai mục đăng nhập đã đồng bộ có cùng ID. Không có gì bị thay đổi.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Đây là một kho đồng bộ khác. Hãy kiểm tra tài khoản hoặc thư mục đã chọn.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Nhập mã khôi phục 44 ký tự từ thiết bị khác của bạn, hoặc tạo mã cho kho mới.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Kho này chứa bản ghi không đọc được hoặc bị trùng. Chưa nhập gì cả.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Mã này không mở được kho đã đồng bộ. Hãy kiểm tra mã khôi phục. Bản sao đồng bộ vẫn được giữ nguyên.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Kho này vượt quá giới hạn đồng bộ 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Một thiết bị khác đã cập nhật kho. Nhấp “Đồng bộ ngay” để hợp nhất bản sao mới nhất.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Không tìm thấy kho đồng bộ trước đó. Hãy khôi phục tệp hoặc kết nối lại đúng đích.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Thư mục đồng bộ của bạn có các bản sao xung đột của kho này. Hãy giữ bản bạn muốn trong trình quản lý tệp và xóa bản còn lại trước khi đồng bộ lại.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Ứng dụng đồng bộ của bạn chưa tải kho về máy tính này. Hãy chờ tải tệp xong, rồi thử “Đồng bộ ngay” lần nữa.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Tài khoản không chấp nhận token thiết bị này. Hãy lấy token mới trong tài khoản Kestravond của bạn.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Dịch vụ đồng bộ không thể hoàn tất yêu cầu. Hãy thử lại khi máy chủ khả dụng.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Quá trình kiểm tra mất quá lâu nên đã dừng. Không có kết quả nào.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Không thể kết nối với Have I Been Pwned. Không có kết quả nào.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned hiện đang bận. Không có kết quả nào. Hãy thử lại sau một phút.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned trả về lỗi. Không có kết quả nào.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Không đọc được phản hồi nên không có kết quả.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>mở khóa kho mật khẩu của bạn</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>hiển thị một mật khẩu đã lưu</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>thay đổi một mục đăng nhập đã lưu</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>xóa một mục đăng nhập đã lưu</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>nhập mục đăng nhập vào kho của bạn</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>quản lý đồng bộ mật khẩu</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>đồng bộ các mục đăng nhập đã lưu</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Dùng thư mục</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Thư mục đồng bộ</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Tài khoản Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Đã sao chép mật khẩu. Mật khẩu sẽ bị xóa khỏi bảng nhớ tạm sau 60 giây.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Đã sao chép tên người dùng.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>Đã sao chép địa chỉ email.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Không thể sao chép. Hãy thử lại.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Không thành công. Không có gì bị thay đổi.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Không thành công. Chưa lưu gì cả.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Đã lưu mục đăng nhập.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Đã cập nhật mục đăng nhập.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Đã xóa mục đăng nhập.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>Không tìm thấy mục đăng nhập nào trong tệp đó.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Đã nhập mục đăng nhập: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Đã nhập mục đăng nhập: %d. Mã dùng một lần của chúng được giữ cho Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Không thể chạy kiểm tra.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Nhập địa chỉ relay, ví dụ https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Đây không phải địa chỉ web. Hãy thử https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Hãy dùng HTTPS. HTTP thường chỉ được chấp nhận cho localhost trên máy tính này.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Đừng kèm tên người dùng hay mật khẩu. Việc đăng nhập vẫn diễn ra trong trình duyệt.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Chỉ dùng địa chỉ, không kèm đường dẫn, truy vấn hay phân đoạn.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Mở Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Khóa kho</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Mở hộp thư phê duyệt</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Thoát Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Kho đã mở khóa</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Kho đã khóa</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Tìm mục đăng nhập</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Sao chép</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Sao chép mật khẩu</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Nhập mục đăng nhập…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Mật khẩu của bạn hiện đang ở đâu?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Đã cài đặt</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Chưa cài đặt</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Ứng dụng khác</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Nhập trực tiếp</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Dùng tệp</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password đọc các mục đăng nhập đã lưu trong %@ trên máy tính này.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Chùm khóa có thể yêu cầu bạn mở khóa trước.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Mở %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Chọn %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Lưu tệp vào Màn hình nền.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Quay lại đây và chọn tệp đó.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Xuất mật khẩu thành tệp CSV từ ứng dụng kia.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Mở</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Hãy xóa tệp sau khi xong. Bất kỳ ai mở tệp đều đọc được mật khẩu của bạn.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Nhập từ %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Chọn tệp…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>Không tìm thấy mục đăng nhập đã lưu nào trong %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Chưa được cấp quyền nên không có gì được nhập.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Không thể đọc các mục đăng nhập đã lưu trong %@. Hãy nhập bằng tệp.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Đồng bộ mật khẩu</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Xong</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Đồng bộ qua</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Các mục đăng nhập trang web có tên người dùng hoặc địa chỉ email có thể đồng bộ. Các mục khác sẽ ở lại trên máy tính này.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Quản lý thiết bị trong Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Token thiết bị từ Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Chọn cùng một thư mục đồng bộ trên mỗi thiết bị, thư mục mà ứng dụng đồng bộ của bạn luôn giữ khớp nhau. Thư mục cục bộ sẽ giữ tệp đã mã hóa trên máy tính này.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Chọn thư mục…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Mã khôi phục</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Dùng mã từ thiết bị khác của bạn, hoặc tạo mã cho lần đồng bộ đầu tiên. Hãy giữ một bản sao. Khi kết nối, quá trình hợp nhất sẽ bắt đầu lại từ đầu và có thể khôi phục các mục đăng nhập đã xóa trên thiết bị khác.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Tạo mã khôi phục</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Ẩn mã</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Hiện mã</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Sao chép mã</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Hủy thay đổi</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Đổi token thiết bị…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Đổi thư mục…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Ngắt kết nối…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Đồng bộ ngay</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Đang đồng bộ…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Hợp nhất lại từ đầu?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Hợp nhất lại</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Kết nối này có một kho khác hoặc chưa được xác minh. Các mục đăng nhập đã xóa trên một thiết bị có thể được khôi phục từ thiết bị kia.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Ngắt kết nối máy tính này?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Ngắt kết nối</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Thao tác này xóa kết nối đã lưu và mã khôi phục khỏi máy tính này. Hãy giữ một bản sao của mã để kết nối lại.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Đã sao chép</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Ẩn mật khẩu</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Hiện mật khẩu</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Độ mạnh ước tính</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Rất yếu</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Yếu</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Trung bình</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Mạnh</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Rất mạnh</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Chưa đánh giá</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Kiểm tra vụ rò rỉ đã biết</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Kiểm tra mật khẩu này trên Have I Been Pwned. Chỉ năm ký tự đầu trong mã băm của nó rời khỏi máy tính của bạn.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Đang kiểm tra với Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Mật khẩu này đã xuất hiện 1 lần trong các vụ rò rỉ đã biết. Hãy chọn mật khẩu mới và đổi ở mọi nơi bạn dùng nó.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Mật khẩu này đã xuất hiện %lld lần trong các vụ rò rỉ đã biết. Hãy chọn mật khẩu mới và đổi ở mọi nơi bạn dùng nó.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Không khớp với vụ rò rỉ đã biết nào. Vẫn có thể bị lộ theo cách khác.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Kho sắp khóa. Hãy tiếp tục chỉnh sửa để giữ kho mở.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Tiếp tục chỉnh sửa</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Thêm mục đăng nhập</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Sửa mục đăng nhập</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Trang web</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Tên người dùng</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Địa chỉ email</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Mật khẩu</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Tạo mật khẩu</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Tùy chọn khác</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Tên</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Biểu tượng</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Ghi chú</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Chọn ảnh…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Xóa ảnh</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Không thể dùng ảnh đó.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Kho sẽ khóa sau 5 phút không hoạt động. Các chỉnh sửa chưa lưu sẽ bị mất.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Lưu</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Khóa</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Cài đặt</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Giao diện</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Hệ thống</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Sáng</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Tối</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Hiệu ứng âm thanh</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>URL relay</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Dùng relay cục bộ</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Tìm kiếm</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Xóa tìm kiếm</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Đồng bộ</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Không có kết quả</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Không có thông tin tài khoản</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Chọn một mục đăng nhập</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Chọn một mục đăng nhập ở bên trái để xem hoặc sao chép.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Kho của bạn đang trống</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Chưa có gì để canh giữ. Hãy thêm một mục đăng nhập để cánh cửa này có việc làm.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Mật khẩu đã ẩn</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Mã dùng một lần</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Được giữ cho Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Tải Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Sao chép tên người dùng</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Sao chép địa chỉ email</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Sửa…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Xóa…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>kiểm tra một mật khẩu đã lưu</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Quay lại</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Xóa mục đăng nhập này?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Mục này sẽ bị xóa khỏi kho trên máy tính này và không thể khôi phục.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Xóa</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Mở khóa…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Xác minh bằng vân tay hoặc mật khẩu đăng nhập để mở.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Xác minh bằng mật khẩu đăng nhập để mở.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Tiếp tục</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>Bản cài đặt này thiếu chương trình trợ giúp dùng để xác minh bạn, nên kho vẫn bị khóa. Hãy cài đặt lại Kestravond Password để khắc phục.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Không thể đọc cài đặt của bạn, vì vậy các giá trị mặc định đang được dùng và biểu tượng trang web sẽ tắt cho đến khi Kestravond Password khởi động lại. Tệp bị hỏng đã được đổi tên thành %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Không thể đọc cài đặt của bạn, vì vậy các giá trị mặc định đang được dùng và biểu tượng trang web sẽ tắt cho đến khi Kestravond Password khởi động lại. Tệp cài đặt được để nguyên như cũ.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Không thể đọc cài đặt biểu tượng trang web, vì vậy biểu tượng trang web sẽ tắt cho đến khi Kestravond Password khởi động lại.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Chùm khóa đang bị khóa. Hãy mở khóa rồi thử lại. Không có gì bị thay đổi.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>Mục của kho không có trong chùm khóa. Không có gì bị thay đổi.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Trong lúc đó, một chương trình khác đã thay đổi kho trong chùm khóa. Không có gì bị thay đổi.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Không có dịch vụ chùm khóa nào. Hãy khởi động một dịch vụ rồi thử lại. Không có gì bị thay đổi.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Chùm khóa không phản hồi kịp thời. Hãy thử lại sau giây lát. Không có gì bị thay đổi.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Chùm khóa không thể lưu vì ổ đĩa đã đầy. Không có gì bị thay đổi.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Chùm khóa không thể hoàn tất yêu cầu. Hãy thử lại sau. Không có gì bị thay đổi.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Chùm khóa đã từ chối yêu cầu. Không có gì bị thay đổi.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password muốn %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>sao chép một mật khẩu đã lưu</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>chỉnh sửa một mục đăng nhập đã lưu</translation>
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
            <translation>Cài đặt</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Tệp</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Thêm mục đăng nhập</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Nhập mục đăng nhập…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Sửa</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Hoàn tác</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Làm lại</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Cắt</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Dán</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Chọn tất cả</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Cửa sổ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Không thể mở hộp thư phê duyệt</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Không trình duyệt nào mở được %@. Hãy kiểm tra URL relay và trình duyệt mặc định.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Không thể đọc tệp đó.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Tệp đó quá lớn hoặc lồng nhau quá sâu để đọc nên không có gì được nhập.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Ngôn ngữ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Tìm ngôn ngữ</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Dùng ngôn ngữ của thiết bị</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Không có ngôn ngữ phù hợp</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Kho mật khẩu của bạn</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Lưu các mục đăng nhập trang web ở đây. Mở kho bằng thiết bị của bạn khi cần dùng.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Bạn phê duyệt từng lần đăng nhập</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Khi một trợ lý xin đăng nhập, hãy xem lại trang web, tài khoản và tác vụ trước khi quyết định.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Lưu mục đăng nhập đầu tiên</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Mở kho và chọn “Thêm mục đăng nhập”. Bạn có thể tự nhập mật khẩu hoặc tạo mật khẩu khi lưu.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Chào mừng trở lại</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Bước %1$@ trên %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Tiếp tục</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Mở kho</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Mở cửa kho</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Quay lại</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Bỏ qua giới thiệu</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Tắt âm thanh</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Bật âm thanh</translation>
        </message>
    </context>
</TS>
